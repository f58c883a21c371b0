.class final Lwulin/android/PageClient;
.super Landroid/webkit/WebViewClient;
.source "PageClient.java"


# instance fields
.field private final assets:Landroid/content/res/AssetManager;

.field private final loaded:Ljava/lang/Runnable;


# direct methods
.method constructor <init>(Landroid/content/res/AssetManager;Ljava/lang/Runnable;)V
    .registers 3

    .prologue
    .line 23
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V

    .line 24
    iput-object p1, p0, Lwulin/android/PageClient;->assets:Landroid/content/res/AssetManager;

    .line 25
    iput-object p2, p0, Lwulin/android/PageClient;->loaded:Ljava/lang/Runnable;

    .line 26
    return-void
.end method


# virtual methods
.method public onPageFinished(Landroid/webkit/WebView;Ljava/lang/String;)V
    .registers 4

    .prologue
    .line 44
    iget-object v0, p0, Lwulin/android/PageClient;->loaded:Ljava/lang/Runnable;

    invoke-interface {v0}, Ljava/lang/Runnable;->run()V

    .line 45
    return-void
.end method

.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 11

    .prologue
    .line 30
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getMethod()Ljava/lang/String;

    move-result-object v0

    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;

    move-result-object v1

    invoke-virtual {v1}, Landroid/net/Uri;->toString()Ljava/lang/String;

    move-result-object v1

    invoke-static {v0, v1}, Lwulin/android/AssetRouter;->route(Ljava/lang/String;Ljava/lang/String;)Lwulin/android/AssetRouter$Route;

    move-result-object v1

    .line 31
    if-eqz v1, :cond_25

    .line 33
    :try_start_12
    new-instance v0, Landroid/webkit/WebResourceResponse;

    iget-object v2, v1, Lwulin/android/AssetRouter$Route;->mimeType:Ljava/lang/String;

    iget-object v3, v1, Lwulin/android/AssetRouter$Route;->charset:Ljava/lang/String;

    iget-object v4, p0, Lwulin/android/PageClient;->assets:Landroid/content/res/AssetManager;

    iget-object v1, v1, Lwulin/android/AssetRouter$Route;->asset:Ljava/lang/String;

    invoke-virtual {v4, v1}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;

    move-result-object v1

    invoke-direct {v0, v2, v3, v1}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/io/InputStream;)V
    :try_end_23
    .catch Ljava/io/IOException; {:try_start_12 .. :try_end_23} :catch_24

    .line 38
    :goto_23
    return-object v0

    .line 34
    :catch_24
    move-exception v0

    .line 38
    :cond_25
    new-instance v0, Landroid/webkit/WebResourceResponse;

    const-string v1, "text/plain"

    const-string v2, "utf-8"

    const/16 v3, 0x194

    const-string v4, "Not Found"

    .line 39
    invoke-static {}, Ljava/util/Collections;->emptyMap()Ljava/util/Map;

    move-result-object v5

    new-instance v6, Ljava/io/ByteArrayInputStream;

    const/4 v7, 0x0

    new-array v7, v7, [B

    invoke-direct {v6, v7}, Ljava/io/ByteArrayInputStream;-><init>([B)V

    invoke-direct/range {v0 .. v6}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/util/Map;Ljava/io/InputStream;)V

    goto :goto_23
.end method
