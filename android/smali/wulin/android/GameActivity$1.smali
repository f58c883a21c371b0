.class Lwulin/android/GameActivity$1;
.super Ljava/lang/Object;
.source "GameActivity.java"

# interfaces
.implements Landroid/media/AudioManager$OnAudioFocusChangeListener;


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
    .line 47
    iput-object p1, p0, Lwulin/android/GameActivity$1;->this$0:Lwulin/android/GameActivity;

    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    return-void
.end method


# virtual methods
.method public onAudioFocusChange(I)V
    .registers 4

    .prologue
    const/4 v1, 0x1

    .line 52
    const/4 v0, -0x1

    if-eq p1, v0, :cond_7

    const/4 v0, -0x2

    if-ne p1, v0, :cond_d

    :cond_7
    iget-object v0, p0, Lwulin/android/GameActivity$1;->this$0:Lwulin/android/GameActivity;

    # invokes: Lwulin/android/GameActivity;->silence(Z)V
    invoke-static {v0, v1}, Lwulin/android/GameActivity;->access$000(Lwulin/android/GameActivity;Z)V

    .line 54
    :cond_c
    :goto_c
    return-void

    .line 53
    :cond_d
    if-ne p1, v1, :cond_c

    iget-object v0, p0, Lwulin/android/GameActivity$1;->this$0:Lwulin/android/GameActivity;

    const/4 v1, 0x0

    # invokes: Lwulin/android/GameActivity;->silence(Z)V
    invoke-static {v0, v1}, Lwulin/android/GameActivity;->access$000(Lwulin/android/GameActivity;Z)V

    goto :goto_c
.end method
