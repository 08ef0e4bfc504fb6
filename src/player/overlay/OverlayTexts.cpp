#include "player/overlay/OverlayTexts.h"

namespace kalvo {
namespace {

constexpr int keywordSlots = 38;
constexpr double tapSlackSquared = 5;
constexpr double lineSpacing = 1.5;
constexpr SpanSizes chosenSizes[] = {
    {14, 12, 12, 10, 12, 12}, {16, 14, 14, 12, 14, 14}, {20, 18, 18, 16, 18, 18}};

// The description window has no format for titles.
Spans descriptionOf(const Keyword& entry) {
    Spans spans = entry.headingLines() + entry.description;
    for (Span& span : spans) {
        if (span.className == "title1")
            span.className.clear();
    }
    return spans;
}

void writeInto(SwipeText& text, const Spans& spans, const SpanSizes& sizes, double scale) {
    const QString withOwnFormat = QString("<span style=\"font-size:%1px\">%2</span>")
                                      .arg(qRound(sizes.fontSize_default1 * scale))
                                      .arg(richText(spans, sizes, scale));
    text.setText(spans.isEmpty() ? QString() : withOwnFormat,
                 qRound(sizes.fontSize_default1 * scale * lineSpacing));
}

}  // namespace

QStringList OverlayTexts::keywordNames() const {
    QStringList names;
    for (const Keyword& entry : m_sceneKeywordList)
        names.append(entry.keyword);
    return names;
}

void OverlayTexts::setScale(double scale) {
    m_scale = scale;
    write();
}

void OverlayTexts::showSceneTextFunc(Spans narration) {
    m_narration = std::move(narration);
    write();
}

void OverlayTexts::setKeywordList(const Keywords& keywords) {
    m_sceneKeywordList = keywords.mid(0, keywordSlots);
    m_described = -1;
    write();
    emit keywordsChanged();
}

void OverlayTexts::chooseFontSize(int choice) {
    m_fontSizeChoice = std::clamp(choice, 0, int(std::size(chosenSizes)) - 1);
    write();
}

void OverlayTexts::la_mc_key_mc_clickHandler(int index, QPointF pressedAt, QPointF releasedAt) {
    const QPointF moved = releasedAt - pressedAt;
    if (QPointF::dotProduct(moved, moved) > tapSlackSquared || index < 0 ||
        index >= m_sceneKeywordList.size())
        return;
    m_described = index;
    write();
    emit descriptionOpened();
}

void OverlayTexts::descwindow_mc_btn_close_clickHandler() {
    m_described = -1;
    write();
    emit descriptionClosed();
}

void OverlayTexts::write() {
    writeInto(m_narrationText, m_narration,
              m_fontSizeChoice < 0 ? SpanSizes() : chosenSizes[m_fontSizeChoice], m_scale);
    const Keyword entry = m_sceneKeywordList.value(m_described);
    writeInto(m_descriptionText, m_described < 0 ? Spans() : descriptionOf(entry), {}, m_scale);
    emit changed();
}

}  // namespace kalvo
