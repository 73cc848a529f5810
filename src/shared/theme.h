#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The one dark theme of the client (AppTheme.dark) and the one style singleton: palette, text sizes
// and durations that every screen shares; glyphs are in Icons, text helpers in Kit. Colours have fixed roles: accent
// green for success, selection, primary actions and the connected state; red for errors and destructive actions; amber
// for warnings; cyan while the connection changes. The window is fixed at 900 x 700, so the design units (w, h, sp) are
// all one logical pixel and sizes are written in pixels.
class Theme final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(Theme)

    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor slate READ slate CONSTANT)
    Q_PROPERTY(QColor pageBase READ pageBase CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textTertiary READ textTertiary CONSTANT)
    Q_PROPERTY(QColor inputBorder READ inputBorder CONSTANT)
    Q_PROPERTY(QColor disabledFill READ disabledFill CONSTANT)
    Q_PROPERTY(QColor logoPurple READ logoPurple CONSTANT)
    Q_PROPERTY(QColor glassFill READ glassFill CONSTANT)
    Q_PROPERTY(QColor overlayFill READ overlayFill CONSTANT)
    Q_PROPERTY(QColor glassBorder READ glassBorder CONSTANT)
    Q_PROPERTY(QColor glassHighlight READ glassHighlight CONSTANT)
    Q_PROPERTY(QColor statIcon READ statIcon CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(QColor sidebarLine READ sidebarLine CONSTANT)
    Q_PROPERTY(QColor accentDeep READ accentDeep CONSTANT)
    Q_PROPERTY(QColor trafficGreen READ trafficGreen CONSTANT)
    Q_PROPERTY(QColor quotaPurple READ quotaPurple CONSTANT)
    Q_PROPERTY(QColor googleBlue READ googleBlue CONSTANT)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(QColor iconPlateGlow READ iconPlateGlow CONSTANT)
    Q_PROPERTY(QColor iconPlateFade READ iconPlateFade CONSTANT)
    Q_PROPERTY(QColor splashGlow READ splashGlow CONSTANT)
    Q_PROPERTY(QColor splashGlowFade READ splashGlowFade CONSTANT)
    Q_PROPERTY(QColor avatarFill READ avatarFill CONSTANT)
    Q_PROPERTY(QColor logoBackdrop READ logoBackdrop CONSTANT)
    Q_PROPERTY(QColor powerFaceTop READ powerFaceTop CONSTANT)
    Q_PROPERTY(QColor powerFaceBottom READ powerFaceBottom CONSTANT)
    Q_PROPERTY(QColor powerRim READ powerRim CONSTANT)
    Q_PROPERTY(QColor powerRing READ powerRing CONSTANT)
    Q_PROPERTY(QColor powerCore READ powerCore CONSTANT)
    // Wallet history tones: the amber of purchases and pending rows, the grey of neutral kinds and
    // unknown statuses, and the grey of a row's status line.
    Q_PROPERTY(QColor toneAmber READ toneAmber CONSTANT)
    Q_PROPERTY(QColor toneGrey READ toneGrey CONSTANT)
    Q_PROPERTY(QColor captionGrey READ captionGrey CONSTANT)
    // Text on the accent fill of a selected field; the dev menu's log viewer and its cards.
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor consoleBackground READ consoleBackground CONSTANT)
    Q_PROPERTY(QColor consoleCard READ consoleCard CONSTANT)
    // Behind dialogs; behind a success page that stands above the checkout.
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor scrimDeep READ scrimDeep CONSTANT)
    // Plain white and black (text on the accent, marks on glass) and no colour at all.
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor transparent READ transparent CONSTANT)
    // The shade of the bar that carries the name at the foot of the account card.
    Q_PROPERTY(QColor black35 READ black35 CONSTANT)
    // White over the dark glass at the opacities the screens use (white60 = 60 %). One step serves a
    // hint text, a line or a fill alike: the screens share the steps, not the uses.
    Q_PROPERTY(QColor white00 READ white00 CONSTANT)
    Q_PROPERTY(QColor white02 READ white02 CONSTANT)
    Q_PROPERTY(QColor white04 READ white04 CONSTANT)
    Q_PROPERTY(QColor white05 READ white05 CONSTANT)
    Q_PROPERTY(QColor white06 READ white06 CONSTANT)
    Q_PROPERTY(QColor white07 READ white07 CONSTANT)
    Q_PROPERTY(QColor white08 READ white08 CONSTANT)
    Q_PROPERTY(QColor white10 READ white10 CONSTANT)
    Q_PROPERTY(QColor white12 READ white12 CONSTANT)
    Q_PROPERTY(QColor white15 READ white15 CONSTANT)
    Q_PROPERTY(QColor white18 READ white18 CONSTANT)
    Q_PROPERTY(QColor white20 READ white20 CONSTANT)
    Q_PROPERTY(QColor white22 READ white22 CONSTANT)
    Q_PROPERTY(QColor white24 READ white24 CONSTANT)
    Q_PROPERTY(QColor white25 READ white25 CONSTANT)
    Q_PROPERTY(QColor white28 READ white28 CONSTANT)
    Q_PROPERTY(QColor white30 READ white30 CONSTANT)
    Q_PROPERTY(QColor white35 READ white35 CONSTANT)
    Q_PROPERTY(QColor white40 READ white40 CONSTANT)
    Q_PROPERTY(QColor white45 READ white45 CONSTANT)
    Q_PROPERTY(QColor white50 READ white50 CONSTANT)
    Q_PROPERTY(QColor white55 READ white55 CONSTANT)
    Q_PROPERTY(QColor white60 READ white60 CONSTANT)
    Q_PROPERTY(QColor white70 READ white70 CONSTANT)
    Q_PROPERTY(QColor white75 READ white75 CONSTANT)
    Q_PROPERTY(QColor white85 READ white85 CONSTANT)
    Q_PROPERTY(QColor white90 READ white90 CONSTANT)

    // Item opacities. A control that can't be used now; the kit's button fades a little further; a stepper
    // at its limit further still.
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity CONSTANT)
    Q_PROPERTY(qreal disabledButtonOpacity READ disabledButtonOpacity CONSTANT)
    Q_PROPERTY(qreal atLimitOpacity READ atLimitOpacity CONSTANT)
    // Locked or unavailable content that still explains itself; a part turned off by another choice
    // steps back further. The status pill breathes between pulseLowOpacity and full.
    Q_PROPERTY(qreal lockedOpacity READ lockedOpacity CONSTANT)
    Q_PROPERTY(qreal mutedOpacity READ mutedOpacity CONSTANT)
    Q_PROPERTY(qreal pulseLowOpacity READ pulseLowOpacity CONSTANT)
    // Glass-border lines: between the rows of a summary, and the firmer line between rows of a card.
    Q_PROPERTY(qreal dividerOpacity READ dividerOpacity CONSTANT)
    Q_PROPERTY(qreal rowDividerOpacity READ rowDividerOpacity CONSTANT)
    // The white wash over a hovered tile; the shade behind a sheet; how far a date wheel fades to its edge.
    Q_PROPERTY(qreal hoverOverlayOpacity READ hoverOverlayOpacity CONSTANT)
    Q_PROPERTY(qreal scrimOpacity READ scrimOpacity CONSTANT)
    Q_PROPERTY(qreal wheelEdgeFade READ wheelEdgeFade CONSTANT)
    // The mark and text of an empty list, the mark of a failed load, secondary times, the account card's
    // avatar gradient and membership label.
    Q_PROPERTY(qreal emptyStateOpacity READ emptyStateOpacity CONSTANT)
    Q_PROPERTY(qreal failureIconOpacity READ failureIconOpacity CONSTANT)
    Q_PROPERTY(qreal timestampOpacity READ timestampOpacity CONSTANT)
    Q_PROPERTY(qreal avatarOpacity READ avatarOpacity CONSTANT)
    Q_PROPERTY(qreal memberBadgeOpacity READ memberBadgeOpacity CONSTANT)
    // The two status glows of the page background at their brightest.
    Q_PROPERTY(qreal firstGlowOpacity READ firstGlowOpacity CONSTANT)
    Q_PROPERTY(qreal secondGlowOpacity READ secondGlowOpacity CONSTANT)
    // Tints: the alpha a colour takes where it is laid over the glass, for Theme.alpha(colour, tint).
    // Selected text; a status badge's fill and border; the firmer outline of a tinted box.
    Q_PROPERTY(qreal textSelectionTint READ textSelectionTint CONSTANT)
    Q_PROPERTY(qreal badgeTint READ badgeTint CONSTANT)
    Q_PROPERTY(qreal badgeBorderTint READ badgeBorderTint CONSTANT)
    Q_PROPERTY(qreal outlineTint READ outlineTint CONSTANT)
    // Selected and highlighted options, the current item and the sidebar's selected entry.
    Q_PROPERTY(qreal selectedTint READ selectedTint CONSTANT)
    Q_PROPERTY(qreal selectedStrongTint READ selectedStrongTint CONSTANT)
    Q_PROPERTY(qreal selectedBorderTint READ selectedBorderTint CONSTANT)
    Q_PROPERTY(qreal chosenTint READ chosenTint CONSTANT)
    Q_PROPERTY(qreal currentBorderTint READ currentBorderTint CONSTANT)
    Q_PROPERTY(qreal navSelectedTint READ navSelectedTint CONSTANT)
    Q_PROPERTY(qreal navSelectedBorderTint READ navSelectedBorderTint CONSTANT)
    Q_PROPERTY(qreal menuHighlightTint READ menuHighlightTint CONSTANT)
    // The active field of a date range and its box; notices, banners and alerts with their borders; chips.
    Q_PROPERTY(qreal fieldTint READ fieldTint CONSTANT)
    Q_PROPERTY(qreal fieldBorderTint READ fieldBorderTint CONSTANT)
    Q_PROPERTY(qreal noticeTint READ noticeTint CONSTANT)
    Q_PROPERTY(qreal noticeBorderTint READ noticeBorderTint CONSTANT)
    Q_PROPERTY(qreal bannerTint READ bannerTint CONSTANT)
    Q_PROPERTY(qreal bannerBorderTint READ bannerBorderTint CONSTANT)
    Q_PROPERTY(qreal alertBorderTint READ alertBorderTint CONSTANT)
    Q_PROPERTY(qreal tagTint READ tagTint CONSTANT)
    Q_PROPERTY(qreal membershipTint READ membershipTint CONSTANT)
    // Success marks (outer halo, inner disc) and icon plates.
    Q_PROPERTY(qreal haloTint READ haloTint CONSTANT)
    Q_PROPERTY(qreal haloCoreTint READ haloCoreTint CONSTANT)
    Q_PROPERTY(qreal iconPlateTint READ iconPlateTint CONSTANT)
    Q_PROPERTY(qreal dialogIconPlateTint READ dialogIconPlateTint CONSTANT)
    Q_PROPERTY(qreal notificationPlateTint READ notificationPlateTint CONSTANT)
    // Diagnostics actions, enabled and not; the wash of an order's status and of a row's delete action.
    Q_PROPERTY(qreal actionTint READ actionTint CONSTANT)
    Q_PROPERTY(qreal actionDisabledTint READ actionDisabledTint CONSTANT)
    Q_PROPERTY(qreal statusWashTint READ statusWashTint CONSTANT)
    Q_PROPERTY(qreal dangerWashTint READ dangerWashTint CONSTANT)
    Q_PROPERTY(qreal dangerButtonTint READ dangerButtonTint CONSTANT)
    // Glows and lines of effects: dialog buttons, the toast, the power button, the status dot, the splash rings.
    Q_PROPERTY(qreal buttonGlowTint READ buttonGlowTint CONSTANT)
    Q_PROPERTY(qreal toastGlowTint READ toastGlowTint CONSTANT)
    Q_PROPERTY(qreal toastEdgeTint READ toastEdgeTint CONSTANT)
    Q_PROPERTY(qreal toastTint READ toastTint CONSTANT)
    Q_PROPERTY(qreal toastBorderTint READ toastBorderTint CONSTANT)
    Q_PROPERTY(qreal closeIconTint READ closeIconTint CONSTANT)
    Q_PROPERTY(qreal powerGlowTint READ powerGlowTint CONSTANT)
    Q_PROPERTY(qreal powerPetalTint READ powerPetalTint CONSTANT)
    Q_PROPERTY(qreal statusDotGlowTint READ statusDotGlowTint CONSTANT)
    Q_PROPERTY(qreal splashRingTint READ splashRingTint CONSTANT)
    Q_PROPERTY(qreal splashWaveTint READ splashWaveTint CONSTANT)
    // Lines, icons and insets in white text colour; the traffic bar; the cover over an expired package.
    Q_PROPERTY(qreal faintIconTint READ faintIconTint CONSTANT)
    Q_PROPERTY(qreal dividerLineTint READ dividerLineTint CONSTANT)
    Q_PROPERTY(qreal hairlineTint READ hairlineTint CONSTANT)
    Q_PROPERTY(qreal checkboxBorderTint READ checkboxBorderTint CONSTANT)
    Q_PROPERTY(qreal insetTint READ insetTint CONSTANT)
    Q_PROPERTY(qreal insetBorderTint READ insetBorderTint CONSTANT)
    Q_PROPERTY(qreal linkButtonTint READ linkButtonTint CONSTANT)
    Q_PROPERTY(qreal trafficBarTint READ trafficBarTint CONSTANT)
    Q_PROPERTY(qreal coverStartTint READ coverStartTint CONSTANT)
    Q_PROPERTY(qreal coverEndTint READ coverEndTint CONSTANT)
    // Panels and backdrops over a page; the account card's loading bar and renew button.
    Q_PROPERTY(qreal bottomBarTint READ bottomBarTint CONSTANT)
    Q_PROPERTY(qreal backdropTint READ backdropTint CONSTANT)
    Q_PROPERTY(qreal backdropDeepTint READ backdropDeepTint CONSTANT)
    Q_PROPERTY(qreal summaryPanelTint READ summaryPanelTint CONSTANT)
    Q_PROPERTY(qreal loadingBarTint READ loadingBarTint CONSTANT)
    Q_PROPERTY(qreal renewBorderTint READ renewBorderTint CONSTANT)

    // Text sizes in pixels, one per text style (see TextStyle and AppText).
    Q_PROPERTY(int tagSize READ tagSize CONSTANT)
    Q_PROPERTY(int tinySize READ tinySize CONSTANT)
    Q_PROPERTY(int captionSize READ captionSize CONSTANT)
    Q_PROPERTY(int smallSize READ smallSize CONSTANT)
    Q_PROPERTY(int labelSize READ labelSize CONSTANT)
    Q_PROPERTY(int bodySize READ bodySize CONSTANT)
    Q_PROPERTY(int bodyLargeSize READ bodyLargeSize CONSTANT)
    Q_PROPERTY(int subtitleSize READ subtitleSize CONSTANT)
    Q_PROPERTY(int titleSmallSize READ titleSmallSize CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int titleLargeSize READ titleLargeSize CONSTANT)
    Q_PROPERTY(int headlineSize READ headlineSize CONSTANT)
    Q_PROPERTY(int headlineLargeSize READ headlineLargeSize CONSTANT)
    Q_PROPERTY(int displaySmallSize READ displaySmallSize CONSTANT)
    Q_PROPERTY(int displaySize READ displaySize CONSTANT)
    Q_PROPERTY(int displayLargeSize READ displayLargeSize CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
    // Addresses, hashes and codes: characters drawn as they are, in equal widths.
    Q_PROPERTY(QString monoFontFamily READ monoFontFamily CONSTANT)
    // Glow cross-fade of the page background when the VPN status changes.
    Q_PROPERTY(int backgroundFadeMs READ backgroundFadeMs CONSTANT)
    Q_PROPERTY(int hoverMs READ hoverMs CONSTANT)
    Q_PROPERTY(int pressMs READ pressMs CONSTANT)
    Q_PROPERTY(int toastMs READ toastMs CONSTANT)

public:
    static QColor accent() { return QColor::fromRgba(0xFFA8FF3E); }
    static QColor cyan() { return QColor::fromRgba(0xFF22D3EE); }
    static QColor error() { return QColor::fromRgba(0xFFEF4444); }
    static QColor warning() { return QColor::fromRgba(0xFFF59E0B); }
    static QColor slate() { return QColor::fromRgba(0xFF334155); }
    static QColor pageBase() { return QColor::fromRgba(0xFF0E0F12); }
    static QColor surface() { return QColor::fromRgba(0xFF17181D); }
    static QColor background() { return QColor::fromRgba(0xFF121212); }
    static QColor textPrimary() { return QColor::fromRgba(0xFFF5F6F8); }
    static QColor textSecondary() { return QColor::fromRgba(0xFF9A9DAB); }
    static QColor textTertiary() { return QColor::fromRgba(0xFF6B6F7E); }
    static QColor inputBorder() { return QColor::fromRgba(0xFF2A2B33); }
    static QColor disabledFill() { return QColor::fromRgba(0xFF1F2026); }
    static QColor logoPurple() { return QColor::fromRgba(0xFF7D39EB); }
    static QColor glassFill() { return QColor::fromRgba(0x14FFFFFF); }
    // Under the glass of sheets and dialogs, which stand above a page without a backdrop blur. Fully
    // opaque: at 94 % the page's bright text still read through a sheet.
    static QColor overlayFill() { return surface(); }
    static QColor glassBorder() { return QColor::fromRgba(0x38FFFFFF); }
    static QColor glassHighlight() { return QColor::fromRgba(0x59FFFFFF); }
    static QColor statIcon() { return QColor::fromRgba(0xFF86C232); }
    static QColor barTrack() { return QColor::fromRgba(0xFF1C1D21); }
    static QColor sidebarLine() { return QColor::fromRgba(0xFF333333); }
    static QColor accentDeep() { return QColor::fromRgba(0xFF86C232); }
    static QColor trafficGreen() { return QColor::fromRgba(0xFF7FDC1E); }
    static QColor quotaPurple() { return QColor::fromRgba(0xFF8B5BFF); }
    static QColor googleBlue() { return QColor::fromRgba(0xFF4285F4); }
    static QColor cardShadow() { return QColor::fromRgba(0x80000000); }
    static QColor iconPlateGlow() { return QColor::fromRgba(0x29D4FF9E); }
    static QColor iconPlateFade() { return QColor::fromRgba(0x0DFFFFFF); }
    static QColor splashGlow() { return QColor::fromRgba(0x2EA8FF3E); }
    static QColor splashGlowFade() { return QColor::fromRgba(0x1286C232); }
    static QColor avatarFill() { return QColor::fromRgba(0xFF0B0F14); }
    static QColor logoBackdrop() { return QColor::fromRgba(0xFF0C0F0D); }
    static QColor powerFaceTop() { return QColor::fromRgba(0xFF232323); }
    static QColor powerFaceBottom() { return QColor::fromRgba(0xFF101010); }
    static QColor powerRim() { return QColor::fromRgba(0xFF0B0B0B); }
    static QColor powerRing() { return QColor::fromRgba(0xFFC8C9CB); }
    static QColor powerCore() { return QColor::fromRgba(0xFF0A0A0A); }
    static QColor toneAmber() { return QColor::fromRgba(0xFFFFCC33); }
    static QColor toneGrey() { return QColor::fromRgba(0xFF777E90); }
    static QColor captionGrey() { return QColor::fromRgba(0xFF8E8E93); }
    static QColor onAccent() { return QColor::fromRgba(0xFF0A0A0A); }
    static QColor consoleBackground() { return QColor::fromRgba(0xFF212121); }
    static QColor consoleCard() { return QColor::fromRgba(0xFF313131); }
    static QColor scrim() { return QColor::fromRgbF(0, 0, 0, 0.54f); }
    static QColor scrimDeep() { return QColor::fromRgba(0xB30A0B0E); }
    static QColor white() { return QColor::fromRgba(0xFFFFFFFF); }
    static QColor black() { return QColor::fromRgba(0xFF000000); }
    static QColor transparent() { return QColor(Qt::transparent); }
    static QColor black35() { return QColor::fromRgbF(0, 0, 0, 0.35f); }
    static QColor white00() { return whiteAt(0.0f); }
    static QColor white02() { return whiteAt(0.02f); }
    static QColor white04() { return whiteAt(0.04f); }
    static QColor white05() { return whiteAt(0.05f); }
    static QColor white06() { return whiteAt(0.06f); }
    static QColor white07() { return whiteAt(0.07f); }
    static QColor white08() { return whiteAt(0.08f); }
    static QColor white10() { return whiteAt(0.1f); }
    static QColor white12() { return whiteAt(0.12f); }
    static QColor white15() { return whiteAt(0.15f); }
    static QColor white18() { return whiteAt(0.18f); }
    static QColor white20() { return whiteAt(0.2f); }
    static QColor white22() { return whiteAt(0.22f); }
    static QColor white24() { return whiteAt(0.24f); }
    static QColor white25() { return whiteAt(0.25f); }
    static QColor white28() { return whiteAt(0.28f); }
    static QColor white30() { return whiteAt(0.3f); }
    static QColor white35() { return whiteAt(0.35f); }
    static QColor white40() { return whiteAt(0.4f); }
    static QColor white45() { return whiteAt(0.45f); }
    static QColor white50() { return whiteAt(0.5f); }
    static QColor white55() { return whiteAt(0.55f); }
    static QColor white60() { return whiteAt(0.6f); }
    static QColor white70() { return whiteAt(0.7f); }
    static QColor white75() { return whiteAt(0.75f); }
    static QColor white85() { return whiteAt(0.85f); }
    static QColor white90() { return whiteAt(0.9f); }

    // Opacities and tints, in the order of their properties above.
    static qreal disabledOpacity() { return 0.5; }
    static qreal disabledButtonOpacity() { return 0.4; }
    static qreal atLimitOpacity() { return 0.35; }
    static qreal lockedOpacity() { return 0.55; }
    static qreal mutedOpacity() { return 0.45; }
    static qreal pulseLowOpacity() { return 0.45; }
    static qreal dividerOpacity() { return 0.4; }
    static qreal rowDividerOpacity() { return 0.5; }
    static qreal hoverOverlayOpacity() { return 0.06; }
    static qreal scrimOpacity() { return 0.54; }
    static qreal wheelEdgeFade() { return 0.6; }
    static qreal emptyStateOpacity() { return 0.6; }
    static qreal failureIconOpacity() { return 0.8; }
    static qreal timestampOpacity() { return 0.75; }
    static qreal avatarOpacity() { return 0.85; }
    static qreal memberBadgeOpacity() { return 0.7; }
    static qreal firstGlowOpacity() { return 0.15; }
    static qreal secondGlowOpacity() { return 0.09; }
    static qreal textSelectionTint() { return 0.4; }
    static qreal badgeTint() { return 0.15; }
    static qreal badgeBorderTint() { return 0.4; }
    static qreal outlineTint() { return 0.5; }
    static qreal selectedTint() { return 0.12; }
    static qreal selectedStrongTint() { return 0.18; }
    static qreal selectedBorderTint() { return 0.6; }
    static qreal chosenTint() { return 0.15; }
    static qreal currentBorderTint() { return 0.4; }
    static qreal navSelectedTint() { return 0.08; }
    static qreal navSelectedBorderTint() { return 0.2; }
    static qreal menuHighlightTint() { return 0.1; }
    static qreal fieldTint() { return 0.06; }
    static qreal fieldBorderTint() { return 0.4; }
    static qreal noticeTint() { return 0.12; }
    static qreal noticeBorderTint() { return 0.45; }
    static qreal bannerTint() { return 0.08; }
    static qreal bannerBorderTint() { return 0.25; }
    static qreal alertBorderTint() { return 0.35; }
    static qreal tagTint() { return 0.12; }
    static qreal membershipTint() { return 0.08; }
    static qreal haloTint() { return 0.08; }
    static qreal haloCoreTint() { return 0.15; }
    static qreal iconPlateTint() { return 0.18; }
    static qreal dialogIconPlateTint() { return 0.14; }
    static qreal notificationPlateTint() { return 0.22; }
    static qreal actionTint() { return 0.14; }
    static qreal actionDisabledTint() { return 0.06; }
    static qreal statusWashTint() { return 0.06; }
    static qreal dangerWashTint() { return 0.15; }
    static qreal dangerButtonTint() { return 0.16; }
    static qreal buttonGlowTint() { return 0.28; }
    static qreal toastGlowTint() { return 0.25; }
    static qreal toastEdgeTint() { return 0.5; }
    static qreal toastTint() { return 0.1; }
    static qreal toastBorderTint() { return 0.4; }
    static qreal closeIconTint() { return 0.4; }
    static qreal powerGlowTint() { return 0.16; }
    static qreal powerPetalTint() { return 0.55; }
    static qreal statusDotGlowTint() { return 0.6; }
    static qreal splashRingTint() { return 0.25; }
    static qreal splashWaveTint() { return 0.5; }
    static qreal faintIconTint() { return 0.5; }
    static qreal dividerLineTint() { return 0.12; }
    static qreal hairlineTint() { return 0.08; }
    static qreal checkboxBorderTint() { return 0.35; }
    static qreal insetTint() { return 0.04; }
    static qreal insetBorderTint() { return 0.08; }
    static qreal linkButtonTint() { return 0.1; }
    static qreal trafficBarTint() { return 0.55; }
    static qreal coverStartTint() { return 0.9; }
    static qreal coverEndTint() { return 0.5; }
    static qreal bottomBarTint() { return 0.92; }
    static qreal backdropTint() { return 0.6; }
    static qreal backdropDeepTint() { return 0.7; }
    static qreal summaryPanelTint() { return 0.6; }
    static qreal loadingBarTint() { return 0.5; }
    static qreal renewBorderTint() { return 0.6; }

    // The colour of a log level: errors red, warnings amber, info accent, debug dim, others grey.
    Q_INVOKABLE static QColor logLevelColor(const QString &level);
    // Whether a log row gets its coloured left border (errors and warnings).
    Q_INVOKABLE static bool logLevelMarked(const QString &level);

    // The text styles of AppText, smallest first.
    enum TextStyle {
        Tag,
        Tiny,
        Caption,
        Small,
        Label,
        Body,
        BodyLarge,
        Subtitle,
        TitleSmall,
        Title,
        TitleLarge,
        Headline,
        HeadlineLarge,
        DisplaySmall,
        Display,
        DisplayLarge
    };
    Q_ENUM(TextStyle)
    static int tagSize() { return 9; }
    static int tinySize() { return 10; }
    static int captionSize() { return 11; }
    static int smallSize() { return 12; }
    static int labelSize() { return 13; }
    static int bodySize() { return 14; }
    static int bodyLargeSize() { return 15; }
    static int subtitleSize() { return 16; }
    static int titleSmallSize() { return 17; }
    static int titleSize() { return 18; }
    static int titleLargeSize() { return 20; }
    static int headlineSize() { return 22; }
    static int headlineLargeSize() { return 24; }
    static int displaySmallSize() { return 26; }
    static int displaySize() { return 28; }
    static int displayLargeSize() { return 32; }
    // The size of a text style; an unknown style reads as Body.
    Q_INVOKABLE static int textSize(int style);

    explicit Theme(QObject *parent = nullptr);

    static QString fontFamily();
    static QString iconFontFamily();
    static QString monoFontFamily();
    static int backgroundFadeMs() { return 800; }
    static int hoverMs() { return 120; }
    static int pressMs() { return 120; }
    static int toastMs() { return 600; }

    // `color` with its alpha replaced by `opacity` (0..1): the palette is written with opacities.
    Q_INVOKABLE static QColor alpha(const QColor &color, double opacity);

private:
    static QColor whiteAt(float opacity) { return QColor::fromRgbF(1, 1, 1, opacity); }
};

// The outlines a glass card may take. Every card uses the squircle, drawn as a rounded rectangle.
class GlassShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("enumeration only")
public:
    enum Shape { Squircle };
    Q_ENUM(Shape)
};
