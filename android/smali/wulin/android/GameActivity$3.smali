.class Lwulin/android/GameActivity$3;
.super Ljava/lang/Object;
.source "GameActivity.java"

# interfaces
.implements Ljava/lang/Runnable;


# annotations
.annotation system Ldalvik/annotation/EnclosingMethod;
    value = Lwulin/android/GameActivity;->onCreate(Landroid/os/Bundle;)V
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
    .line 81
    iput-object p1, p0, Lwulin/android/GameActivity$3;->this$0:Lwulin/android/GameActivity;

    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    return-void
.end method


# virtual methods
.method public run()V
    .registers 2

    .prologue
    .line 85
    iget-object v0, p0, Lwulin/android/GameActivity$3;->this$0:Lwulin/android/GameActivity;

    # invokes: Lwulin/android/GameActivity;->tellSilence()V
    invoke-static {v0}, Lwulin/android/GameActivity;->access$300(Lwulin/android/GameActivity;)V

    .line 86
    iget-object v0, p0, Lwulin/android/GameActivity$3;->this$0:Lwulin/android/GameActivity;

    # invokes: Lwulin/android/GameActivity;->tellSafeArea()V
    invoke-static {v0}, Lwulin/android/GameActivity;->access$200(Lwulin/android/GameActivity;)V

    .line 87
    return-void
.end method
