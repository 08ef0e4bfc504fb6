// kalvo-workbook: writes the PDF and HTML workbooks of a built sample lesson, one for each level.

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "PrintedWorkbook.h"
#include "movie/Movie.h"
#include "platform/Files.h"
#include "player/lesson/ScoXmlManager.h"

namespace kalvo {
namespace {

// The movie with each of its named clips played to the end.
Result<QImage> stillOf(const QString& path) {
    const auto bytes = Files::standard().read(path);
    if (!bytes)
        return bytes.error();
    const auto movie = Movie::fromBytes(*bytes);
    if (!movie)
        return Error{path + ": " + movie.error().message};
    // Clips are moved to their last frame so that the still shows what the animation builds up to.
    // A name may have no clip behind it, hence the check.
    for (const QString& name : (*movie)->childNames()) {
        if (Clip* clip = (*movie)->child(name))
            clip->gotoAndStop(clip->totalFrames());
    }
    // JPEG has no transparency, so the movie is drawn on white and the alpha channel dropped.
    return (*movie)->toImage(1.6, Qt::white).convertToFormat(QImage::Format_RGB32);
}

// Collects the output in memory first and writes it at the end, so a lesson or movie that can't be
// read leaves no files behind. A failed write stops the loop, but files written before it remain.
Status writeWorkbooks(const QFileInfo& lessonFile, const QDir& activities) {
    const auto bytes = Files::standard().read(lessonFile.filePath());
    if (!bytes)
        return bytes.error();
    // Both the scene loop below and PrintedWorkbook read the held lesson, so this must succeed
    // first.
    if (const Status held = ScoXmlManager::hold(*bytes); !held)
        return held;

    // baseName() ends at the first dot: "L01.v2.xml" gives "L01".
    const QString lesson = lessonFile.baseName();
    QMap<QString, QByteArray> files;
    QMap<QString, QImage> pictures;
    for (xml::Node scene : ScoXmlManager::sceneNode()) {
        // Scenes without such a movie get no picture, and the workbook falls back to their panel
        // text.
        const xml::Node movie = scene.select_node("animation/animinfo/pathid[@pathid='sco']").node();
        if (!movie)
            continue;
        // The movie's path is taken relative to the folder of the lesson file.
        const auto still = stillOf(lessonFile.dir().filePath(xml::attribute(movie, "value")));
        if (!still)
            return still.error();
        const QString ident = xml::attribute(scene, "ident");
        pictures[ident] = *still;
        QBuffer jpeg;
        still->save(&jpeg, "jpg", 90);
        // The picture goes into the folder of the HTML page, which refers to it by bare name. The
        // PDF carries its own copy.
        files["workbook_html/" + PrintedWorkbook::pictureName(lesson, ident)] = jpeg.data();
    }
    // The pictures are shared by the three levels; lesson "L01" at level "A" gives "wb_A_L01.html"
    // and "wb_A_L01.pdf".
    for (const QString level : {"A", "B", "C"}) {
        const PrintedWorkbook workbook(lesson, level, pictures);
        const QString stem = "wb_" + level + '_' + lesson;
        files["workbook_html/" + stem + ".html"] = workbook.html().toUtf8();
        files["workbook_pdf/" + stem + ".pdf"] = workbook.pdf();
    }

    for (const auto& [name, content] : files.toStdMap()) {
        if (const Status written = Files::standard().write(activities.filePath(name), content); !written)
            return written;
    }
    return Done{};
}

}  // namespace
}  // namespace kalvo

int main(int argc, char** argv) {
    // Must be set before the application object is created, which picks its platform then. The
    // object is needed for fonts and text layout, and "offscreen" lets the tool run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Counted after Qt has removed its own options from the arguments. Wrong usage exits with 2, a
    // failed run with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kalvo-workbook LESSON.xml LEARNINGACTIVITY_FOLDER\n");
        return 2;
    }
    const kalvo::Status status = kalvo::writeWorkbooks(QFileInfo(argv[1]), QDir(argv[2]));
    if (!status)
        std::fprintf(stderr, "%s\n", qUtf8Printable(status.error().message));
    return status ? 0 : 1;
}
