.class public final Lwulin/android/GameActivity;
.super Landroid/app/Activity;
.source "GameActivity.java"


# static fields
.field static final BACK:Ljava/lang/String; = "typeof wulinApp === \'object\' && wulinApp.back()"

.field static final FULL_SCREEN:I = 0x1706

.field private static final GROUND:I = -0xe5eef5


# instance fields
.field private audio:Landroid/media/AudioManager;

.field private final focus:Landroid/media/AudioManager$OnAudioFocusChangeListener;

.field private final insets:Landroid/view/View$OnApplyWindowInsetsListener;

.field private page:Landroid/webkit/WebView;

.field private safeAreaScript:Ljava/lang/String;

.field private silenced:Z


# direct methods
.method public constructor <init>()V
    .registers 2

    .prologue
    .line 29
    invoke-direct {p0}, Landroid/app/Activity;-><init>()V

    .line 47
    new-instance v0, Lwulin/android/GameActivity$1;

    invoke-direct {v0, p0}, Lwulin/android/GameActivity$1;-><init>(Lwulin/android/GameActivity;)V

    iput-object v0, p0, Lwulin/android/GameActivity;->focus:Landroid/media/AudioManager$OnAudioFocusChangeListener;

    .line 57
    new-instance v0, Lwulin/android/GameActivity$2;

    invoke-direct {v0, p0}, Lwulin/android/GameActivity$2;-><init>(Lwulin/android/GameActivity;)V

    iput-object v0, p0, Lwulin/android/GameActivity;->insets:Landroid/view/View$OnApplyWindowInsetsListener;

    return-void
.end method

.method static synthetic access$000(Lwulin/android/GameActivity;Z)V
    .registers 2

    .prologue
    .line 29
    invoke-direct {p0, p1}, Lwulin/android/GameActivity;->silence(Z)V

    return-void
.end method

.method static synthetic access$100(Lwulin/android/GameActivity;)Ljava/lang/String;
    .registers 2

    .prologue
    .line 29
    iget-object v0, p0, Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;

    return-object v0
.end method

.method static synthetic access$102(Lwulin/android/GameActivity;Ljava/lang/String;)Ljava/lang/String;
    .registers 2

    .prologue
    .line 29
    iput-object p1, p0, Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;

    return-object p1
.end method

.method static synthetic access$200(Lwulin/android/GameActivity;)V
    .registers 1

    .prologue
    .line 29
    invoke-direct {p0}, Lwulin/android/GameActivity;->tellSafeArea()V

    return-void
.end method

.method static synthetic access$300(Lwulin/android/GameActivity;)V
    .registers 1

    .prologue
    .line 29
    invoke-direct {p0}, Lwulin/android/GameActivity;->tellSilence()V

    return-void
.end method

.method static synthetic access$400(Lwulin/android/GameActivity;)V
    .registers 1

    .prologue
    .line 29
    invoke-direct {p0}, Lwulin/android/GameActivity;->leave()V

    return-void
.end method

.method private leave()V
    .registers 1

    .prologue
    .line 128
    invoke-super {p0}, Landroid/app/Activity;->onBackPressed()V

    .line 129
    return-void
.end method

.method private silence(Z)V
    .registers 2

    .prologue
    .line 132
    iput-boolean p1, p0, Lwulin/android/GameActivity;->silenced:Z

    .line 133
    invoke-direct {p0}, Lwulin/android/GameActivity;->tellSilence()V

    .line 134
    return-void
.end method

.method private tellSafeArea()V
    .registers 4

    .prologue
    .line 141
    iget-object v0, p0, Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;

    if-eqz v0, :cond_c

    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    iget-object v1, p0, Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;

    const/4 v2, 0x0

    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V

    .line 142
    :cond_c
    return-void
.end method

.method private tellSilence()V
    .registers 4

    .prologue
    .line 137
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    new-instance v1, Ljava/lang/StringBuilder;

    invoke-direct {v1}, Ljava/lang/StringBuilder;-><init>()V

    const-string v2, "typeof wulinApp === \'object\' && wulinApp.silence("

    invoke-virtual {v1, v2}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v1

    iget-boolean v2, p0, Lwulin/android/GameActivity;->silenced:Z

    invoke-virtual {v1, v2}, Ljava/lang/StringBuilder;->append(Z)Ljava/lang/StringBuilder;

    move-result-object v1

    const-string v2, ")"

    invoke-virtual {v1, v2}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v1

    invoke-virtual {v1}, Ljava/lang/StringBuilder;->toString()Ljava/lang/String;

    move-result-object v1

    const/4 v2, 0x0

    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V

    .line 138
    return-void
.end method


# virtual methods
.method public onBackPressed()V
    .registers 4

    .prologue
    .line 118
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    const-string v1, "typeof wulinApp === \'object\' && wulinApp.back()"

    new-instance v2, Lwulin/android/GameActivity$4;

    invoke-direct {v2, p0}, Lwulin/android/GameActivity$4;-><init>(Lwulin/android/GameActivity;)V

    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V

    .line 124
    return-void
.end method

.method protected onCreate(Landroid/os/Bundle;)V
    .registers 6

    .prologue
    const/4 v2, 0x0

    .line 71
    invoke-super {p0, p1}, Landroid/app/Activity;->onCreate(Landroid/os/Bundle;)V

    .line 72
    invoke-virtual {p0}, Lwulin/android/GameActivity;->getWindow()Landroid/view/Window;

    move-result-object v0

    const/16 v1, 0x80

    invoke-virtual {v0, v1}, Landroid/view/Window;->addFlags(I)V

    .line 73
    const/4 v0, 0x3

    invoke-virtual {p0, v0}, Lwulin/android/GameActivity;->setVolumeControlStream(I)V

    .line 74
    const-string v0, "audio"

    invoke-virtual {p0, v0}, Lwulin/android/GameActivity;->getSystemService(Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v0

    check-cast v0, Landroid/media/AudioManager;

    iput-object v0, p0, Lwulin/android/GameActivity;->audio:Landroid/media/AudioManager;

    .line 75
    new-instance v0, Landroid/webkit/WebView;

    invoke-direct {v0, p0}, Landroid/webkit/WebView;-><init>(Landroid/content/Context;)V

    iput-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    .line 76
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    const v1, -0xe5eef5

    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setBackgroundColor(I)V

    .line 77
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    invoke-virtual {v0}, Landroid/webkit/WebView;->getSettings()Landroid/webkit/WebSettings;

    move-result-object v0

    .line 78
    const/4 v1, 0x1

    invoke-virtual {v0, v1}, Landroid/webkit/WebSettings;->setJavaScriptEnabled(Z)V

    .line 79
    invoke-virtual {v0, v2}, Landroid/webkit/WebSettings;->setAllowFileAccess(Z)V

    .line 80
    invoke-virtual {v0, v2}, Landroid/webkit/WebSettings;->setAllowContentAccess(Z)V

    .line 81
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    new-instance v1, Lwulin/android/PageClient;

    invoke-virtual {p0}, Lwulin/android/GameActivity;->getAssets()Landroid/content/res/AssetManager;

    move-result-object v2

    new-instance v3, Lwulin/android/GameActivity$3;

    invoke-direct {v3, p0}, Lwulin/android/GameActivity$3;-><init>(Lwulin/android/GameActivity;)V

    invoke-direct {v1, v2, v3}, Lwulin/android/PageClient;-><init>(Landroid/content/res/AssetManager;Ljava/lang/Runnable;)V

    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setWebViewClient(Landroid/webkit/WebViewClient;)V

    .line 89
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    iget-object v1, p0, Lwulin/android/GameActivity;->insets:Landroid/view/View$OnApplyWindowInsetsListener;

    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setOnApplyWindowInsetsListener(Landroid/view/View$OnApplyWindowInsetsListener;)V

    .line 90
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    invoke-virtual {p0, v0}, Lwulin/android/GameActivity;->setContentView(Landroid/view/View;)V

    .line 91
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    const-string v1, "https://wulin.invalid/"

    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->loadUrl(Ljava/lang/String;)V

    .line 92
    return-void
.end method

.method protected onPause()V
    .registers 3

    .prologue
    .line 105
    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    invoke-virtual {v0}, Landroid/webkit/WebView;->onPause()V

    .line 106
    iget-object v0, p0, Lwulin/android/GameActivity;->audio:Landroid/media/AudioManager;

    iget-object v1, p0, Lwulin/android/GameActivity;->focus:Landroid/media/AudioManager$OnAudioFocusChangeListener;

    invoke-virtual {v0, v1}, Landroid/media/AudioManager;->abandonAudioFocus(Landroid/media/AudioManager$OnAudioFocusChangeListener;)I

    .line 107
    invoke-super {p0}, Landroid/app/Activity;->onPause()V

    .line 108
    return-void
.end method

.method protected onResume()V
    .registers 5

    .prologue
    const/4 v0, 0x1

    .line 96
    invoke-super {p0}, Landroid/app/Activity;->onResume()V

    .line 97
    iget-object v1, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    invoke-virtual {v1}, Landroid/webkit/WebView;->onResume()V

    .line 98
    iget-object v1, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    const/16 v2, 0x1706

    invoke-virtual {v1, v2}, Landroid/webkit/WebView;->setSystemUiVisibility(I)V

    .line 99
    iget-object v1, p0, Lwulin/android/GameActivity;->audio:Landroid/media/AudioManager;

    iget-object v2, p0, Lwulin/android/GameActivity;->focus:Landroid/media/AudioManager$OnAudioFocusChangeListener;

    const/4 v3, 0x3

    invoke-virtual {v1, v2, v3, v0}, Landroid/media/AudioManager;->requestAudioFocus(Landroid/media/AudioManager$OnAudioFocusChangeListener;II)I

    move-result v1

    .line 100
    if-eq v1, v0, :cond_1f

    :goto_1b
    invoke-direct {p0, v0}, Lwulin/android/GameActivity;->silence(Z)V

    .line 101
    return-void

    .line 100
    :cond_1f
    const/4 v0, 0x0

    goto :goto_1b
.end method

.method public onWindowFocusChanged(Z)V
    .registers 4

    .prologue
    .line 112
    invoke-super {p0, p1}, Landroid/app/Activity;->onWindowFocusChanged(Z)V

    .line 113
    if-eqz p1, :cond_c

    iget-object v0, p0, Lwulin/android/GameActivity;->page:Landroid/webkit/WebView;

    const/16 v1, 0x1706

    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setSystemUiVisibility(I)V

    .line 114
    :cond_c
    return-void
.end method
