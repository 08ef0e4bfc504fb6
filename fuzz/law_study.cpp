// Reads any bytes as the law study's list and as a law, and lays out its first articles.

#include "law/study/LawContent.h"
#include "law/study/LawList.h"
#include "law/study/PartOrder.h"
#include "law/study/WordingLayout.h"
#include "platform/Random.h"
#include "support/Target.h"
#include "support/TreeRows.h"

using namespace kalvo;

namespace {

void layOut(const Wording& wording) {
    const int keywords = int(keywordsOf(wording).size());
    for (const auto& [blanks, lineWidth] : {std::pair{keywords, 700}, {std::min(keywords, 1), 150}}) {
        fuzzing::require(layOutWording(wording, blanks, lineWidth, 92).dropTargets.size() == blanks,
                         "each blank has its drop target");
    }
}

void assemble(const Wording& wording) {
    Random random(1);
    PartOrder order(wording, random);
    order.showAnswer();
    order.assembledText();
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    if (auto list = readLawList(bytes))
        browse(std::move(list->tree));
    if (const auto articles = readLawContent(bytes)) {
        for (const LawArticle& article : articles->mid(0, 4)) {
            layOut(article.wording);
            assemble(wordingOfNumber(*articles, article.no));
        }
    }
}
