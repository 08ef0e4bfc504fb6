#include "player/workbook/WorkbookPage.h"

#include "player/lesson/Keyword.h"
#include "player/lesson/MiniExplanations.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {
namespace {

constexpr SpanSizes sizes{.fontSize_title1 = 18,
                          .fontSize_default1 = 18,
                          .fontSize_super = 18,
                          .fontSize_sub = 15,
                          .fontSize_plus = 18,
                          .fontSize_overline = 18};

QString headerNumber(const QString& ident) {
    for (xml::Node identification : ScoXmlManager::identificationNode()) {
        for (xml::Node label : xml::children(xml::child(identification, "title"), "labels")) {
            if (xml::attribute(label, "ident") == ident)
                return xml::text(label);
        }
    }
    return {};
}

QString showSceneTextFunc(const WorkbookScene& scene) {
    return richText(narrationOf(scene.element), sizes);
}

// Below the headings the description keeps the cell's own format.
QString keywordText(const Keyword& keyword) {
    return richText(keyword.headingLines() << Span{shownText(keyword.description), {}}, sizes);
}

QString keywordDesc(const Keyword& keyword) {
    return richText(keyword.description, sizes);
}

}  // namespace

WorkbookPage WorkbookPage::of(const QString& lesson, const QString& level,
                              const QList<WorkbookScene>& scenes) {
    WorkbookPage page{lesson, headerNumber("chapter"), headerNumber("paragraph"), headerNumber("article")};
    for (int index = 0; index < scenes.size(); ++index) {
        const WorkbookScene& scene = scenes[index];
        if (scene.isExtend())
            continue;
        page.scenes << QVariantMap{{"sceneNum", index + 1},
                                   {"title", scene.title()},
                                   {"narration", showSceneTextFunc(scene)},
                                   {"object", QVariant::fromValue(scene.object)}};
    }
    for (const Keyword& keyword : keywordsOf(ScoXmlManager::kwstringNode()))
        page.keywords << QVariantMap{{"keywordText", keywordText(keyword)},
                                     {"keywordDesc", keywordDesc(keyword)}};

    const xml::Nodes items = ScoXmlManager::miniexplanationItemNodes();
    page.hasMiniExplanations = !items.empty();
    for (const miniexpObj& item : miniExplanationsAt(level, items))
        page.miniExplanations << item.name;
    return page;
}

}  // namespace kalvo
