.class Lwulin/android/GameActivity$2;
.super Ljava/lang/Object;
.source "GameActivity.java"

# interfaces
.implements Landroid/view/View$OnApplyWindowInsetsListener;


# annotations
.annotation system Ldalvik/annotation/EnclosingClass;
    value = Lwulin/android/GameActivity;
.end annotation

.annotation system Ldalvik/annotation/InnerClass;
    accessFlags = 0x0
    name = null
.end annotation


# instance fields
.field final synthetic this$0:Lwulin/android/GameActivity;


# direct methods
.method constructor <init>(Lwulin/android/GameActivity;)V
    .registers 2

    .prologue
    .line 57
    iput-object p1, p0, Lwulin/android/GameActivity$2;->this$0:Lwulin/android/GameActivity;

    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    return-void
.end method


# virtual methods
.method public onApplyWindowInsets(Landroid/view/View;Landroid/view/WindowInsets;)Landroid/view/WindowInsets;
    .registers 5

    .prologue
    .line 60
    sget v0, Landroid/os/Build$VERSION;->SDK_INT:I

    invoke-static {p2, v0}, Lwulin/android/SafeArea;->of(Landroid/view/WindowInsets;I)Lwulin/android/SafeArea;

    move-result-object v0

    iget-object v1, p0, Lwulin/android/GameActivity$2;->this$0:Lwulin/android/GameActivity;

    invoke-virtual {v1}, Lwulin/android/GameActivity;->getResources()Landroid/content/res/Resources;

    move-result-object v1

    invoke-virtual {v1}, Landroid/content/res/Resources;->getDisplayMetrics()Landroid/util/DisplayMetrics;

    move-result-object v1

    iget v1, v1, Landroid/util/DisplayMetrics;->density:F

    invoke-virtual {v0, v1}, Lwulin/android/SafeArea;->script(F)Ljava/lang/String;

    move-result-object v0

    .line 61
    if-eqz v0, :cond_2e

    iget-object v1, p0, Lwulin/android/GameActivity$2;->this$0:Lwulin/android/GameActivity;

    # getter for: Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;
    invoke-static {v1}, Lwulin/android/GameActivity;->access$100(Lwulin/android/GameActivity;)Ljava/lang/String;

    move-result-object v1

    invoke-virtual {v0, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-nez v1, :cond_2e

    .line 62
    iget-object v1, p0, Lwulin/android/GameActivity$2;->this$0:Lwulin/android/GameActivity;

    # setter for: Lwulin/android/GameActivity;->safeAreaScript:Ljava/lang/String;
    invoke-static {v1, v0}, Lwulin/android/GameActivity;->access$102(Lwulin/android/GameActivity;Ljava/lang/String;)Ljava/lang/String;

    .line 63
    iget-object v0, p0, Lwulin/android/GameActivity$2;->this$0:Lwulin/android/GameActivity;

    # invokes: Lwulin/android/GameActivity;->tellSafeArea()V
    invoke-static {v0}, Lwulin/android/GameActivity;->access$200(Lwulin/android/GameActivity;)V

    .line 65
    :cond_2e
    invoke-virtual {p1, p2}, Landroid/view/View;->onApplyWindowInsets(Landroid/view/WindowInsets;)Landroid/view/WindowInsets;

    move-result-object v0

    return-object v0
.end method
