.class public final Lwulin/android/AssetRouter;
.super Ljava/lang/Object;
.source "AssetRouter.java"


# annotations
.annotation system Ldalvik/annotation/MemberClasses;
    value = {
        Lwulin/android/AssetRouter$Route;
    }
.end annotation


# static fields
.field public static final FOLDER:Ljava/lang/String; = "web/"

.field public static final ORIGIN:Ljava/lang/String; = "https://wulin.invalid"


# direct methods
.method private constructor <init>()V
    .registers 1

    .prologue
    .line 39
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V

    return-void
.end method

.method static decode(Ljava/lang/String;)Ljava/lang/String;
    .registers 7

    .prologue
    const/16 v5, 0x10

    const/4 v1, 0x0

    .line 79
    new-instance v2, Ljava/io/ByteArrayOutputStream;

    invoke-direct {v2}, Ljava/io/ByteArrayOutputStream;-><init>()V

    .line 80
    const/4 v0, 0x0

    :goto_9
    invoke-virtual {p0}, Ljava/lang/String;->length()I

    move-result v3

    if-ge v0, v3, :cond_50

    .line 81
    invoke-virtual {p0, v0}, Ljava/lang/String;->charAt(I)C

    move-result v3

    .line 82
    const/16 v4, 0x25

    if-ne v3, v4, :cond_46

    .line 83
    add-int/lit8 v3, v0, 0x2

    invoke-virtual {p0}, Ljava/lang/String;->length()I

    move-result v4

    if-lt v3, v4, :cond_21

    move-object v0, v1

    .line 101
    :goto_20
    return-object v0

    .line 84
    :cond_21
    add-int/lit8 v3, v0, 0x1

    invoke-virtual {p0, v3}, Ljava/lang/String;->charAt(I)C

    move-result v3

    invoke-static {v3, v5}, Ljava/lang/Character;->digit(CI)I

    move-result v3

    add-int/lit8 v4, v0, 0x2

    invoke-virtual {p0, v4}, Ljava/lang/String;->charAt(I)C

    move-result v4

    invoke-static {v4, v5}, Ljava/lang/Character;->digit(CI)I

    move-result v4

    .line 85
    if-ltz v3, :cond_39

    if-gez v4, :cond_3b

    :cond_39
    move-object v0, v1

    goto :goto_20

    .line 86
    :cond_3b
    mul-int/lit8 v3, v3, 0x10

    add-int/2addr v3, v4

    invoke-virtual {v2, v3}, Ljava/io/ByteArrayOutputStream;->write(I)V

    .line 87
    add-int/lit8 v0, v0, 0x2

    .line 80
    :goto_43
    add-int/lit8 v0, v0, 0x1

    goto :goto_9

    .line 88
    :cond_46
    const/16 v4, 0x80

    if-ge v3, v4, :cond_4e

    .line 89
    invoke-virtual {v2, v3}, Ljava/io/ByteArrayOutputStream;->write(I)V

    goto :goto_43

    :cond_4e
    move-object v0, v1

    .line 91
    goto :goto_20

    .line 95
    :cond_50
    :try_start_50
    sget-object v0, Ljava/nio/charset/StandardCharsets;->UTF_8:Ljava/nio/charset/Charset;

    invoke-virtual {v0}, Ljava/nio/charset/Charset;->newDecoder()Ljava/nio/charset/CharsetDecoder;

    move-result-object v0

    sget-object v3, Ljava/nio/charset/CodingErrorAction;->REPORT:Ljava/nio/charset/CodingErrorAction;

    .line 96
    invoke-virtual {v0, v3}, Ljava/nio/charset/CharsetDecoder;->onMalformedInput(Ljava/nio/charset/CodingErrorAction;)Ljava/nio/charset/CharsetDecoder;

    move-result-object v0

    sget-object v3, Ljava/nio/charset/CodingErrorAction;->REPORT:Ljava/nio/charset/CodingErrorAction;

    .line 97
    invoke-virtual {v0, v3}, Ljava/nio/charset/CharsetDecoder;->onUnmappableCharacter(Ljava/nio/charset/CodingErrorAction;)Ljava/nio/charset/CharsetDecoder;

    move-result-object v0

    .line 98
    invoke-virtual {v2}, Ljava/io/ByteArrayOutputStream;->toByteArray()[B

    move-result-object v2

    invoke-static {v2}, Ljava/nio/ByteBuffer;->wrap([B)Ljava/nio/ByteBuffer;

    move-result-object v2

    invoke-virtual {v0, v2}, Ljava/nio/charset/CharsetDecoder;->decode(Ljava/nio/ByteBuffer;)Ljava/nio/CharBuffer;

    move-result-object v0

    .line 99
    invoke-virtual {v0}, Ljava/nio/CharBuffer;->toString()Ljava/lang/String;
    :try_end_71
    .catch Ljava/nio/charset/CharacterCodingException; {:try_start_50 .. :try_end_71} :catch_73

    move-result-object v0

    goto :goto_20

    .line 100
    :catch_73
    move-exception v0

    move-object v0, v1

    .line 101
    goto :goto_20
.end method

.method public static route(Ljava/lang/String;Ljava/lang/String;)Lwulin/android/AssetRouter$Route;
    .registers 9

    .prologue
    const/4 v3, 0x0

    const/4 v2, 0x0

    .line 43
    const-string v0, "GET"

    invoke-virtual {v0, p0}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v0

    if-eqz v0, :cond_c

    if-nez p1, :cond_e

    :cond_c
    move-object v0, v2

    .line 60
    :goto_d
    return-object v0

    .line 45
    :cond_e
    const-string v0, "https://wulin.invalid"

    invoke-virtual {p1, v0}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v0

    if-eqz v0, :cond_40

    const-string v0, "/"

    .line 49
    :goto_18
    invoke-virtual {v0}, Ljava/lang/String;->length()I

    move-result v1

    .line 50
    const/16 v4, 0x3f

    invoke-virtual {v0, v4}, Ljava/lang/String;->indexOf(I)I

    move-result v4

    const/16 v5, 0x23

    invoke-virtual {v0, v5}, Ljava/lang/String;->indexOf(I)I

    move-result v5

    .line 51
    if-ltz v4, :cond_2e

    invoke-static {v1, v4}, Ljava/lang/Math;->min(II)I

    move-result v1

    .line 52
    :cond_2e
    if-ltz v5, :cond_34

    invoke-static {v1, v5}, Ljava/lang/Math;->min(II)I

    move-result v1

    .line 53
    :cond_34
    invoke-virtual {v0, v3, v1}, Ljava/lang/String;->substring(II)Ljava/lang/String;

    move-result-object v0

    invoke-static {v0}, Lwulin/android/AssetRouter;->decode(Ljava/lang/String;)Ljava/lang/String;

    move-result-object v0

    .line 54
    if-nez v0, :cond_65

    move-object v0, v2

    goto :goto_d

    .line 46
    :cond_40
    const-string v0, "https://wulin.invalid/"

    invoke-virtual {p1, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z

    move-result v0

    if-nez v0, :cond_58

    const-string v0, "https://wulin.invalid?"

    invoke-virtual {p1, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z

    move-result v0

    if-nez v0, :cond_58

    const-string v0, "https://wulin.invalid#"

    invoke-virtual {p1, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z

    move-result v0

    if-eqz v0, :cond_63

    .line 47
    :cond_58
    const-string v0, "https://wulin.invalid"

    invoke-virtual {v0}, Ljava/lang/String;->length()I

    move-result v0

    invoke-virtual {p1, v0}, Ljava/lang/String;->substring(I)Ljava/lang/String;

    move-result-object v0

    goto :goto_18

    :cond_63
    move-object v0, v2

    .line 48
    goto :goto_d

    .line 55
    :cond_65
    invoke-virtual {v0}, Ljava/lang/String;->isEmpty()Z

    move-result v1

    if-nez v1, :cond_73

    const-string v1, "/"

    invoke-virtual {v0, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_75

    :cond_73
    const-string v0, "/index.html"

    .line 56
    :cond_75
    const/4 v1, 0x1

    invoke-virtual {v0, v1}, Ljava/lang/String;->substring(I)Ljava/lang/String;

    move-result-object v1

    .line 57
    invoke-virtual {v1, v3}, Ljava/lang/String;->indexOf(I)I

    move-result v0

    if-gez v0, :cond_88

    const/16 v0, 0x5c

    invoke-virtual {v1, v0}, Ljava/lang/String;->indexOf(I)I

    move-result v0

    if-ltz v0, :cond_8a

    :cond_88
    move-object v0, v2

    goto :goto_d

    .line 58
    :cond_8a
    const-string v0, "/"

    const/4 v4, -0x1

    invoke-virtual {v1, v0, v4}, Ljava/lang/String;->split(Ljava/lang/String;I)[Ljava/lang/String;

    move-result-object v4

    array-length v5, v4

    move v0, v3

    :goto_93
    if-ge v0, v5, :cond_b3

    aget-object v3, v4, v0

    .line 59
    invoke-virtual {v3}, Ljava/lang/String;->isEmpty()Z

    move-result v6

    if-nez v6, :cond_ad

    const-string v6, "."

    invoke-virtual {v3, v6}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v6

    if-nez v6, :cond_ad

    const-string v6, ".."

    invoke-virtual {v3, v6}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v3

    if-eqz v3, :cond_b0

    :cond_ad
    move-object v0, v2

    goto/16 :goto_d

    .line 58
    :cond_b0
    add-int/lit8 v0, v0, 0x1

    goto :goto_93

    .line 60
    :cond_b3
    new-instance v0, Ljava/lang/StringBuilder;

    invoke-direct {v0}, Ljava/lang/StringBuilder;-><init>()V

    const-string v2, "web/"

    invoke-virtual {v0, v2}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v0

    invoke-virtual {v0, v1}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;

    move-result-object v0

    invoke-virtual {v0}, Ljava/lang/StringBuilder;->toString()Ljava/lang/String;

    move-result-object v0

    invoke-static {v0, v1}, Lwulin/android/AssetRouter;->typed(Ljava/lang/String;Ljava/lang/String;)Lwulin/android/AssetRouter$Route;

    move-result-object v0

    goto/16 :goto_d
.end method

.method private static typed(Ljava/lang/String;Ljava/lang/String;)Lwulin/android/AssetRouter$Route;
    .registers 6

    .prologue
    const/4 v3, 0x0

    .line 64
    const/16 v0, 0x2e

    invoke-virtual {p1, v0}, Ljava/lang/String;->lastIndexOf(I)I

    move-result v0

    add-int/lit8 v0, v0, 0x1

    invoke-virtual {p1, v0}, Ljava/lang/String;->substring(I)Ljava/lang/String;

    move-result-object v1

    .line 65
    const/4 v0, -0x1

    invoke-virtual {v1}, Ljava/lang/String;->hashCode()I

    move-result v2

    sparse-switch v2, :sswitch_data_aa

    :cond_15
    :goto_15
    packed-switch v0, :pswitch_data_c8

    .line 73
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "application/octet-stream"

    invoke-direct {v0, p0, v1, v3}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    :goto_1f
    return-object v0

    .line 65
    :sswitch_20
    const-string v2, "html"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x0

    goto :goto_15

    :sswitch_2a
    const-string v2, "js"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x1

    goto :goto_15

    :sswitch_34
    const-string v2, "json"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x2

    goto :goto_15

    :sswitch_3e
    const-string v2, "webmanifest"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x3

    goto :goto_15

    :sswitch_48
    const-string v2, "svg"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x4

    goto :goto_15

    :sswitch_52
    const-string v2, "wasm"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x5

    goto :goto_15

    :sswitch_5c
    const-string v2, "png"

    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z

    move-result v1

    if-eqz v1, :cond_15

    const/4 v0, 0x6

    goto :goto_15

    .line 66
    :pswitch_66
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "text/html"

    const-string v2, "utf-8"

    invoke-direct {v0, p0, v1, v2}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 67
    :pswitch_70
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "text/javascript"

    const-string v2, "utf-8"

    invoke-direct {v0, p0, v1, v2}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 68
    :pswitch_7a
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "application/json"

    const-string v2, "utf-8"

    invoke-direct {v0, p0, v1, v2}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 69
    :pswitch_84
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "application/manifest+json"

    const-string v2, "utf-8"

    invoke-direct {v0, p0, v1, v2}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 70
    :pswitch_8e
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "image/svg+xml"

    const-string v2, "utf-8"

    invoke-direct {v0, p0, v1, v2}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 71
    :pswitch_98
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "application/wasm"

    invoke-direct {v0, p0, v1, v3}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto :goto_1f

    .line 72
    :pswitch_a0
    new-instance v0, Lwulin/android/AssetRouter$Route;

    const-string v1, "image/png"

    invoke-direct {v0, p0, v1, v3}, Lwulin/android/AssetRouter$Route;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V

    goto/16 :goto_1f

    .line 65
    nop

    :sswitch_data_aa
    .sparse-switch
        0xd49 -> :sswitch_2a
        0x1b229 -> :sswitch_5c
        0x1be64 -> :sswitch_48
        0x3107ab -> :sswitch_20
        0x31ece8 -> :sswitch_34
        0x3792a4 -> :sswitch_52
        0x61446583 -> :sswitch_3e
    .end sparse-switch

    :pswitch_data_c8
    .packed-switch 0x0
        :pswitch_66
        :pswitch_70
        :pswitch_7a
        :pswitch_84
        :pswitch_8e
        :pswitch_98
        :pswitch_a0
    .end packed-switch
.end method
