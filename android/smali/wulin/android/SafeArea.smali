.class final Lwulin/android/SafeArea;
.super Ljava/lang/Object;
.source "SafeArea.java"


# static fields
.field static final UNKNOWN:Ljava/lang/String; = "typeof wulinSafeArea === \'function\' && wulinSafeArea(null)"


# instance fields
.field private bottom:I

.field private top:I


# direct methods
.method constructor <init>()V
    .registers 2

    .prologue
    const/4 v0, -0x1

    .line 17
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    .line 22
    iput v0, p0, Lwulin/android/SafeArea;->top:I

    iput v0, p0, Lwulin/android/SafeArea;->bottom:I

    return-void
.end method

.method private static call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;
    .registers 5
    .annotation system Ldalvik/annotation/Throws;
        value = {
            Ljava/lang/ReflectiveOperationException;
        }
    .end annotation

    .prologue
    const/4 v2, 0x0

    .line 93
    invoke-virtual {p0}, Ljava/lang/Object;->getClass()Ljava/lang/Class;

    move-result-object v0

    new-array v1, v2, [Ljava/lang/Class;

    invoke-virtual {v0, p1, v1}, Ljava/lang/Class;->getMethod(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;

    move-result-object v0

    new-array v1, v2, [Ljava/lang/Object;

    invoke-virtual {v0, p0, v1}, Ljava/lang/reflect/Method;->invoke(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;

    move-result-object v0

    return-object v0
.end method

.method private static call(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Class;Ljava/lang/Object;)Ljava/lang/Object;
    .registers 8
    .annotation system Ldalvik/annotation/Signature;
        value = {
            "(",
            "Ljava/lang/Object;",
            "Ljava/lang/String;",
            "Ljava/lang/Class",
            "<*>;",
            "Ljava/lang/Object;",
            ")",
            "Ljava/lang/Object;"
        }
    .end annotation

    .annotation system Ldalvik/annotation/Throws;
        value = {
            Ljava/lang/ReflectiveOperationException;
        }
    .end annotation

    .prologue
    const/4 v3, 0x1

    const/4 v2, 0x0

    .line 98
    invoke-virtual {p0}, Ljava/lang/Object;->getClass()Ljava/lang/Class;

    move-result-object v0

    new-array v1, v3, [Ljava/lang/Class;

    aput-object p2, v1, v2

    invoke-virtual {v0, p1, v1}, Ljava/lang/Class;->getMethod(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;

    move-result-object v0

    new-array v1, v3, [Ljava/lang/Object;

    aput-object p3, v1, v2

    invoke-virtual {v0, p0, v1}, Ljava/lang/reflect/Method;->invoke(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;

    move-result-object v0

    return-object v0
.end method

.method private static corner(Landroid/view/WindowInsets;I)I
    .registers 8
    .annotation system Ldalvik/annotation/Throws;
        value = {
            Ljava/lang/ReflectiveOperationException;
        }
    .end annotation

    .prologue
    .line 87
    const-string v0, "getRoundedCorner"

    sget-object v1, Ljava/lang/Integer;->TYPE:Ljava/lang/Class;

    invoke-static {p1}, Ljava/lang/Integer;->valueOf(I)Ljava/lang/Integer;

    move-result-object v2

    invoke-static {p0, v0, v1, v2}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Class;Ljava/lang/Object;)Ljava/lang/Object;

    move-result-object v0

    .line 88
    if-nez v0, :cond_10

    const/4 v0, 0x0

    .line 89
    :goto_f
    return v0

    :cond_10
    const-string v1, "getRadius"

    invoke-static {v0, v1}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v0

    check-cast v0, Ljava/lang/Integer;

    invoke-virtual {v0}, Ljava/lang/Integer;->intValue()I

    move-result v0

    int-to-double v0, v0

    const-wide/high16 v2, 0x3ff0000000000000L    # 1.0

    const-wide/high16 v4, 0x3fe0000000000000L    # 0.5

    invoke-static {v4, v5}, Ljava/lang/Math;->sqrt(D)D

    move-result-wide v4

    sub-double/2addr v2, v4

    mul-double/2addr v0, v2

    invoke-static {v0, v1}, Ljava/lang/Math;->ceil(D)D

    move-result-wide v0

    double-to-int v0, v0

    goto :goto_f
.end method

.method private static css(IF)I
    .registers 6

    .prologue
    .line 44
    int-to-float v0, p0

    div-float/2addr v0, p1

    float-to-double v0, v0

    const-wide v2, 0x3f50624dd2f1a9fcL    # 0.001

    sub-double/2addr v0, v2

    invoke-static {v0, v1}, Ljava/lang/Math;->ceil(D)D

    move-result-wide v0

    double-to-int v0, v0

    return v0
.end method

.method private static insets(Ljava/lang/Object;)[I
    .registers 5
    .annotation system Ldalvik/annotation/Throws;
        value = {
            Ljava/lang/ReflectiveOperationException;
        }
    .end annotation

    .prologue
    .line 74
    invoke-virtual {p0}, Ljava/lang/Object;->getClass()Ljava/lang/Class;

    move-result-object v0

    .line 75
    const/4 v1, 0x2

    new-array v1, v1, [I

    const/4 v2, 0x0

    const-string v3, "top"

    invoke-virtual {v0, v3}, Ljava/lang/Class;->getField(Ljava/lang/String;)Ljava/lang/reflect/Field;

    move-result-object v3

    invoke-virtual {v3, p0}, Ljava/lang/reflect/Field;->getInt(Ljava/lang/Object;)I

    move-result v3

    aput v3, v1, v2

    const/4 v2, 0x1

    const-string v3, "bottom"

    invoke-virtual {v0, v3}, Ljava/lang/Class;->getField(Ljava/lang/String;)Ljava/lang/reflect/Field;

    move-result-object v0

    invoke-virtual {v0, p0}, Ljava/lang/reflect/Field;->getInt(Ljava/lang/Object;)I

    move-result v0

    aput v0, v1, v2

    return-object v1
.end method

.method static of(Landroid/view/WindowInsets;I)Lwulin/android/SafeArea;
    .registers 6

    .prologue
    .line 49
    new-instance v1, Lwulin/android/SafeArea;

    invoke-direct {v1}, Lwulin/android/SafeArea;-><init>()V

    .line 51
    const/16 v0, 0x1c

    if-lt p1, v0, :cond_16

    .line 52
    :try_start_9
    const-string v0, "getDisplayCutout"

    invoke-static {p0, v0}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v2

    .line 53
    if-nez v2, :cond_75

    const/4 v0, 0x0

    const/4 v2, 0x0

    invoke-virtual {v1, v0, v2}, Lwulin/android/SafeArea;->take(II)Lwulin/android/SafeArea;

    .line 56
    :cond_16
    :goto_16
    const/16 v0, 0x1d

    if-lt p1, v0, :cond_27

    .line 57
    const-string v0, "getMandatorySystemGestureInsets"

    invoke-static {p0, v0}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v0

    invoke-static {v0}, Lwulin/android/SafeArea;->insets(Ljava/lang/Object;)[I

    move-result-object v0

    invoke-direct {v1, v0}, Lwulin/android/SafeArea;->take([I)Lwulin/android/SafeArea;

    .line 59
    :cond_27
    const/16 v0, 0x1e

    if-lt p1, v0, :cond_51

    .line 60
    const-string v0, "android.view.WindowInsets$Type"

    invoke-static {v0}, Ljava/lang/Class;->forName(Ljava/lang/String;)Ljava/lang/Class;

    move-result-object v0

    const-string v2, "systemBars"

    const/4 v3, 0x0

    new-array v3, v3, [Ljava/lang/Class;

    invoke-virtual {v0, v2, v3}, Ljava/lang/Class;->getMethod(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;

    move-result-object v0

    const/4 v2, 0x0

    const/4 v3, 0x0

    new-array v3, v3, [Ljava/lang/Object;

    invoke-virtual {v0, v2, v3}, Ljava/lang/reflect/Method;->invoke(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;

    move-result-object v0

    .line 61
    const-string v2, "getInsets"

    sget-object v3, Ljava/lang/Integer;->TYPE:Ljava/lang/Class;

    invoke-static {p0, v2, v3, v0}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Class;Ljava/lang/Object;)Ljava/lang/Object;

    move-result-object v0

    invoke-static {v0}, Lwulin/android/SafeArea;->insets(Ljava/lang/Object;)[I

    move-result-object v0

    invoke-direct {v1, v0}, Lwulin/android/SafeArea;->take([I)Lwulin/android/SafeArea;

    .line 63
    :cond_51
    const/16 v0, 0x1f

    if-lt p1, v0, :cond_74

    .line 64
    const/4 v0, 0x0

    invoke-static {p0, v0}, Lwulin/android/SafeArea;->corner(Landroid/view/WindowInsets;I)I

    move-result v0

    const/4 v2, 0x1

    invoke-static {p0, v2}, Lwulin/android/SafeArea;->corner(Landroid/view/WindowInsets;I)I

    move-result v2

    invoke-static {v0, v2}, Ljava/lang/Math;->max(II)I

    move-result v0

    const/4 v2, 0x3

    invoke-static {p0, v2}, Lwulin/android/SafeArea;->corner(Landroid/view/WindowInsets;I)I

    move-result v2

    const/4 v3, 0x2

    invoke-static {p0, v3}, Lwulin/android/SafeArea;->corner(Landroid/view/WindowInsets;I)I

    move-result v3

    invoke-static {v2, v3}, Ljava/lang/Math;->max(II)I

    move-result v2

    invoke-virtual {v1, v0, v2}, Lwulin/android/SafeArea;->take(II)Lwulin/android/SafeArea;

    .line 69
    :cond_74
    :goto_74
    return-object v1

    .line 54
    :cond_75
    const-string v0, "getSafeInsetTop"

    invoke-static {v2, v0}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v0

    check-cast v0, Ljava/lang/Integer;

    invoke-virtual {v0}, Ljava/lang/Integer;->intValue()I

    move-result v3

    const-string v0, "getSafeInsetBottom"

    invoke-static {v2, v0}, Lwulin/android/SafeArea;->call(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;

    move-result-object v0

    check-cast v0, Ljava/lang/Integer;

    invoke-virtual {v0}, Ljava/lang/Integer;->intValue()I

    move-result v0

    invoke-virtual {v1, v3, v0}, Lwulin/android/SafeArea;->take(II)Lwulin/android/SafeArea;
    :try_end_90
    .catch Ljava/lang/ReflectiveOperationException; {:try_start_9 .. :try_end_90} :catch_91

    goto :goto_16

    .line 66
    :catch_91
    move-exception v0

    goto :goto_74
.end method

.method private take([I)Lwulin/android/SafeArea;
    .registers 4

    .prologue
    .line 79
    const/4 v0, 0x0

    aget v0, p1, v0

    const/4 v1, 0x1

    aget v1, p1, v1

    invoke-virtual {p0, v0, v1}, Lwulin/android/SafeArea;->take(II)Lwulin/android/SafeArea;

    move-result-object v0

    return-object v0
.end method


# virtual methods
.method script(F)Ljava/lang/String;
    .registers 4

    .prologue
    .line 36
    const/4 v0, 0x0

    cmpl-float v0, p1, v0

    if-lez v0, :cond_b

    invoke-static {p1}, Ljava/lang/Float;->isInfinite(F)Z

    move-result v0

    if-eqz v0, :cond_d

    :cond_b
    const/4 v0, 0x0

    .line 38
    :goto_c
    return-object v0

    .line 37
    :cond_d
    iget v0, p0, Lwulin/android/SafeArea;->top:I

    if-gez v0, :cond_14

    const-string v0, "typeof wulinSafeArea === \'function\' && wulinSafeArea(null)"

    goto :goto_c

    .line 38
    :cond_14
    new-instance v0, Ljava/lang/StringBuilder;

    invoke-direct {v0}, Ljava/lang/StringBuilder;-><init>()V

    const-string v1, "typeof wulinSafeArea === \'function\' && wulinSafeArea({top: "

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v0

    iget v1, p0, Lwulin/android/SafeArea;->top:I

    invoke-static {v1, p1}, Lwulin/android/SafeArea;->css(IF)I

    move-result v1

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(I)Ljava/lang/StringBuilder;

    move-result-object v0

    const-string v1, ", bottom: "

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v0

    iget v1, p0, Lwulin/android/SafeArea;->bottom:I

    .line 39
    invoke-static {v1, p1}, Lwulin/android/SafeArea;->css(IF)I

    move-result v1

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(I)Ljava/lang/StringBuilder;

    move-result-object v0

    const-string v1, "})"

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v0

    invoke-virtual {v0}, Ljava/lang/StringBuilder;->toString()Ljava/lang/String;

    move-result-object v0

    goto :goto_c
.end method

.method take(II)Lwulin/android/SafeArea;
    .registers 6

    .prologue
    const/4 v2, 0x0

    .line 26
    iget v0, p0, Lwulin/android/SafeArea;->top:I

    invoke-static {v2, p1}, Ljava/lang/Math;->max(II)I

    move-result v1

    invoke-static {v0, v1}, Ljava/lang/Math;->max(II)I

    move-result v0

    iput v0, p0, Lwulin/android/SafeArea;->top:I

    .line 27
    iget v0, p0, Lwulin/android/SafeArea;->bottom:I

    invoke-static {v2, p2}, Ljava/lang/Math;->max(II)I

    move-result v1

    invoke-static {v0, v1}, Ljava/lang/Math;->max(II)I

    move-result v0

    iput v0, p0, Lwulin/android/SafeArea;->bottom:I

    .line 28
    return-object p0
.end method
