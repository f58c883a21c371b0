.class public final Lwulin/android/AssetRouter$Route;
.super Ljava/lang/Object;
.source "AssetRouter.java"


# annotations
.annotation system Ldalvik/annotation/EnclosingClass;
    value = Lwulin/android/AssetRouter;
.end annotation

.annotation system Ldalvik/annotation/InnerClass;
    accessFlags = 0x19
    name = "Route"
.end annotation


# instance fields
.field public final asset:Ljava/lang/String;

.field public final charset:Ljava/lang/String;

.field public final mimeType:Ljava/lang/String;


# direct methods
.method constructor <init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V
    .registers 4

    .prologue
    .line 32
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    .line 33
    iput-object p1, p0, Lwulin/android/AssetRouter$Route;->asset:Ljava/lang/String;

    .line 34
    iput-object p2, p0, Lwulin/android/AssetRouter$Route;->mimeType:Ljava/lang/String;

    .line 35
    iput-object p3, p0, Lwulin/android/AssetRouter$Route;->charset:Ljava/lang/String;

    .line 36
    return-void
.end method
