#include "VekCalcGlyphs.h"

#include <QColor>
#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

// The compiled-in resources live in a static library, where nothing would otherwise keep the
// linker from dropping them; naming their initialiser here pulls them in. Q_INIT_RESOURCE must
// be used outside any namespace.
static void InitGlyphResources() {
    static std::once_flag Once;
    std::call_once(Once, [] { Q_INIT_RESOURCE(glyphs); });
}

namespace vekcalc {

namespace {

// The entries that carry an image; their sources are glyphs/glyph-NN.svg.
constexpr std::array<int, 23> UsedIndices = {2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 15,
                                             17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30};

// The disabled look is the glyph's shape in a light grey that still reads on a light button face
// but plainly says "not now"; the pressed look is the shape in black. The pressed glyph is not
// moved: buttons already move their whole face down and right while held, and a glyph that moved
// as well would sink twice as far as a caption.
const QColor DisabledColour(160, 164, 168);
const QColor PressedColour(0, 0, 0);

// The grid the glyphs are drawn on.
const QSize DesignSize(16, 16);

QString GlyphSource(int Index) {
    return QStringLiteral(":/vekcalc/glyphs/glyph-%1.svg").arg(Index, 2, 10, QLatin1Char('0'));
}

TGlyphLook LookForMode(QIcon::Mode Mode) {
    switch (Mode) {
    case QIcon::Disabled:
        return TGlyphLook::Disabled;
    case QIcon::Active:
    case QIcon::Selected:
        return TGlyphLook::Pressed;
    case QIcon::Normal:
        break;
    }
    return TGlyphLook::Normal;
}

// The colour a look paints the shape in; invalid for the normal look, which keeps the source's
// own colours.
QColor TintForLook(TGlyphLook Look) {
    switch (Look) {
    case TGlyphLook::Disabled:
        return DisabledColour;
    case TGlyphLook::Pressed:
        return PressedColour;
    case TGlyphLook::Normal:
        break;
    }
    return {};
}

// Renders a scalable image into a transparent pixmap of Size logical pixels at the given density,
// its shape filled with Tint when that is valid.
QPixmap RenderSvg(QSvgRenderer& Renderer, const QColor& Tint, qreal Ratio, QSize Size) {
    const QSize Device(qRound(Size.width() * Ratio), qRound(Size.height() * Ratio));
    if (Device.isEmpty()) return {};
    QImage Image(Device, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Renderer.render(&Painter, QRectF(QPointF(0, 0), QSizeF(Device)));
        if (Tint.isValid()) {
            Painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            Painter.fillRect(Image.rect(), Tint);
        }
    }
    QPixmap Pixmap = QPixmap::fromImage(std::move(Image));
    Pixmap.setDevicePixelRatio(Ratio);
    return Pixmap;
}

} // namespace

class TVekGlyphList::TData {
public:
    TData() { InitGlyphResources(); }

    static bool Has(int Index) {
        return std::find(UsedIndices.begin(), UsedIndices.end(), Index) != UsedIndices.end();
    }

    // The entry with its shape in Tint, or in its own colours for an invalid Tint.
    QPixmap Glyph(int Index, const QColor& Tint, qreal Ratio, QSize Size) {
        if (!Has(Index) || Size.isEmpty()) return {};
        if (!(Ratio > 0) || !std::isfinite(Ratio)) Ratio = 1;
        const TKey Key{Index,        Tint.isValid(), Tint.rgba(), qRound(Ratio * 1000),
                       Size.width(), Size.height()};
        if (const auto Found = FCache.find(Key); Found != FCache.end()) return Found->second;
        QSvgRenderer* Renderer = RendererFor(Index);
        if (!Renderer) return {};
        QPixmap Pixmap = RenderSvg(*Renderer, Tint, Ratio, Size);
        FCache.emplace(Key, Pixmap);
        return Pixmap;
    }

private:
    // Index, tinted, tint, ratio in thousandths, width, height.
    using TKey = std::tuple<int, bool, QRgb, int, int, int>;

    QSvgRenderer* RendererFor(int Index) {
        auto& Renderer = FRenderers[static_cast<std::size_t>(Index)];
        if (!Renderer) {
            Renderer = std::make_unique<QSvgRenderer>(GlyphSource(Index));
            if (!Renderer->isValid()) qWarning("Glyph %d has no valid image", Index);
        }
        return Renderer->isValid() ? Renderer.get() : nullptr;
    }

    std::array<std::unique_ptr<QSvgRenderer>, GlyphCount> FRenderers;
    std::map<TKey, QPixmap> FCache;
};

namespace {

// Draws one entry of the list at whatever size and density a widget asks for, so a button's icon
// is rendered for the screen it is on instead of being scaled from a fixed bitmap. With valid
// colours the shape takes Normal in every mode but Disabled; without, the list's fixed looks.
class TGlyphIconEngine : public QIconEngine {
public:
    TGlyphIconEngine(std::shared_ptr<TVekGlyphList::TData> Data, int Index, QColor Normal = {},
                     QColor Disabled = {})
        : FData(std::move(Data)), FIndex(Index), FNormal(Normal), FDisabled(Disabled) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State /*State*/) override {
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap Pixmap = FData->Glyph(FIndex, TintFor(Mode), Ratio, Rect.size());
        if (!Pixmap.isNull()) Painter->drawPixmap(Rect, Pixmap);
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State /*State*/) override {
        return FData->Glyph(FIndex, TintFor(Mode), 1.0, Size);
    }

    // Size is in device pixels here.
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State /*State*/,
                         qreal Scale) override {
        if (!(Scale > 0)) Scale = 1;
        const QSize Logical(qRound(Size.width() / Scale), qRound(Size.height() / Scale));
        return FData->Glyph(FIndex, TintFor(Mode), Scale, Logical);
    }

    // Like the bitmaps of a glyph list, the icon is never drawn larger than its design size
    // (buttons size themselves by it), only smaller when the space is smaller.
    QSize actualSize(const QSize& Size, QIcon::Mode /*Mode*/, QIcon::State /*State*/) override {
        const QSize Bound = DesignSize.boundedTo(Size);
        return Bound.isEmpty() ? QSize() : DesignSize.scaled(Bound, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode /*Mode*/, QIcon::State /*State*/) override {
        return {DesignSize};
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vekcalc-glyph"); }
    QIconEngine* clone() const override {
        return new TGlyphIconEngine(FData, FIndex, FNormal, FDisabled);
    }

private:
    QColor TintFor(QIcon::Mode Mode) const {
        if (!FNormal.isValid()) return TintForLook(LookForMode(Mode));
        return Mode == QIcon::Disabled ? FDisabled : FNormal;
    }

    std::shared_ptr<TVekGlyphList::TData> FData;
    int FIndex;
    QColor FNormal;
    QColor FDisabled;
};

} // namespace

namespace {

// The images and their renderings are the same for every list, so the program keeps one set for
// all its windows: a window opened again, or a second one, draws its glyphs from what the first
// one rendered instead of parsing and drawing the sources again. The set goes with the
// application object, before the pixmaps it holds would outlive the GUI.
std::shared_ptr<TVekGlyphList::TData> SharedGlyphData() {
    static std::shared_ptr<TVekGlyphList::TData>* Shared = nullptr;
    if (!Shared) Shared = new std::shared_ptr<TVekGlyphList::TData>();
    if (!*Shared) {
        *Shared = std::make_shared<TVekGlyphList::TData>();
        if (QCoreApplication::instance()) qAddPostRoutine([] { Shared->reset(); });
    }
    return *Shared;
}

} // namespace

TVekGlyphList::TVekGlyphList() : FData(SharedGlyphData()) {}

TVekGlyphList::~TVekGlyphList() = default;

bool TVekGlyphList::Has(int Index) const {
    return TData::Has(Index);
}

QPixmap TVekGlyphList::Glyph(int Index, TGlyphLook Look, qreal DevicePixelRatio, QSize Size) const {
    return FData->Glyph(Index, TintForLook(Look), DevicePixelRatio, Size);
}

QIcon TVekGlyphList::Icon(int Index) const {
    if (!Has(Index)) return {};
    return QIcon(new TGlyphIconEngine(FData, Index));
}

QIcon TVekGlyphList::Icon(int Index, const QPalette& Palette) const {
    if (!Has(Index)) return {};
    return QIcon(new TGlyphIconEngine(FData, Index,
                                      Palette.color(QPalette::Active, QPalette::ButtonText),
                                      Palette.color(QPalette::Disabled, QPalette::ButtonText)));
}

namespace {

// The program icon, drawn when a size is asked for: a window or tray icon needs one or two of
// them, and drawing every size up front cost more than the rest of the start-up. The 16-pixel
// size comes from a simpler drawing on whole pixels: the full drawing turns to mush that small.
class TProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
        Painter->drawPixmap(Rect, scaledPixmap(Rect.size() * Ratio, Mode, State, Ratio));
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return scaledPixmap(Size, Mode, State, 1.0);
    }

    // Size is in device pixels here.
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode /*Mode*/, QIcon::State /*State*/,
                         qreal Scale) override {
        if (Size.isEmpty()) return {};
        if (!(Scale > 0)) Scale = 1;
        const QString Key =
            QStringLiteral("vekcalc-icon-%1x%2@%3").arg(Size.width()).arg(Size.height()).arg(Scale);
        QPixmap Pixmap;
        if (QPixmapCache::find(Key, &Pixmap)) return Pixmap;
        InitGlyphResources();
        QSvgRenderer Source(Size.width() <= 16 ? QStringLiteral(":/vekcalc/vekcalc-16.svg")
                                               : QStringLiteral(":/vekcalc/vekcalc.svg"));
        if (!Source.isValid()) return {};
        const QSize Logical(qRound(Size.width() / Scale), qRound(Size.height() / Scale));
        Pixmap = RenderSvg(Source, QColor(), Scale, Logical);
        QPixmapCache::insert(Key, Pixmap);
        return Pixmap;
    }

    QSize actualSize(const QSize& Size, QIcon::Mode /*Mode*/, QIcon::State /*State*/) override {
        return Size;
    }

    QList<QSize> availableSizes(QIcon::Mode /*Mode*/, QIcon::State /*State*/) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vekcalc-program-icon"); }
    QIconEngine* clone() const override { return new TProgramIconEngine; }
};

} // namespace

QIcon ProgramIcon() {
    // It does not depend on the SVG icon plug-in being installed.
    return QIcon(new TProgramIconEngine);
}

} // namespace vekcalc
