.class Lwulin/android/GameActivity$4;
.super Ljava/lang/Object;
.source "GameActivity.java"

# interfaces
.implements Landroid/webkit/ValueCallback;


# annotations
.annotation system Ldalvik/annotation/EnclosingMethod;
    value = Lwulin/android/GameActivity;->onBackPressed()V
.end annotation

.annotation system Ldalvik/annotation/InnerClass;
    accessFlags = 0x0
    name = null
.end annotation

.annotation system Ldalvik/annotation/Signature;
    value = {
        "Ljava/lang/Object;",
        "Landroid/webkit/ValueCallback",
        "<",
        "Ljava/lang/String;",
        ">;"
    }
.end annotation


# instance fields
.field final synthetic this$0:Lwulin/android/GameActivity;


# direct methods
.method constructor <init>(Lwulin/android/GameActivity;)V
    .registers 2

    .prologue
    .line 118
    iput-object p1, p0, Lwulin/android/GameActivity$4;->this$0:Lwulin/android/GameActivity;

    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    return-void
.end method


# virtual methods
.method public bridge synthetic onReceiveValue(Ljava/lang/Object;)V
    .registers 2

    .prologue
    .line 118
    check-cast p1, Ljava/lang/String;

    invoke-virtual {p0, p1}, Lwulin/android/GameActivity$4;->onReceiveValue(Ljava/lang/String;)V

    return-void
.end method

.method public onReceiveValue(Ljava/lang/String;)V
    .registers 3

    .prologue
    .line 121
    const-string v0, "true"

    invoke-virtual {v0, p1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v0

    if-nez v0, :cond_d

    iget-object v0, p0, Lwulin/android/GameActivity$4;->this$0:Lwulin/android/GameActivity;

    # invokes: Lwulin/android/GameActivity;->leave()V
    invoke-static {v0}, Lwulin/android/GameActivity;->access$400(Lwulin/android/GameActivity;)V

    .line 122
    :cond_d
    return-void
.end method
