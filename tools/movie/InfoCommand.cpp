#include <QSet>
#include <QTextStream>

#include "OpenFile.h"
#include "ToolCommands.h"
#include "movie/format/BitReader.h"
#include "movie/format/Library.h"
#include "platform/SoundOutput.h"

namespace kalvo {
namespace {

class Lister {
public:
    Lister(Library& library, QTextStream& out) : m_library(library), m_out(out) {}

    void list(const ClipDefinition& clip, const QString& indent) {
        for (const auto& [label, frame] : clip.labels.asKeyValueRange())
            m_out << indent << "label " << label << ": frame " << frame << '\n';
        if (clip.stream) {
            m_out << indent << "streamed sound: " << qreal(clip.stream->length) / soundSampleRate << " s, "
                  << clip.stream->format.rate << " Hz\n";
        }

        Placements placements;
        QSet<std::pair<QString, quint16>> seen;
        BitReader reader(clip.records);
        while (const auto record = readRecord(reader)) {
            applyRecord(placements, *record);
            const auto placed = placements.find(placedDepth(*record).value_or(-1));
            if (placed == placements.end())
                continue;
            const std::pair child(placed->second.name, placed->second.characterId);
            if (!child.first.isEmpty() && !seen.contains(child)) {
                seen.insert(child);
                listChild(child.first, child.second, indent);
            }
        }
    }

private:
    void listChild(const QString& name, quint16 id, const QString& indent) {
        constexpr int deepestIndent = 64;
        if (const Record* record = m_library.record(id); record && record->code == RecordCode::TextField)
            m_out << indent << "text field " << name << '\n';
        const ClipDefinition* clip = m_library.clip(id);
        if (!clip)
            return;
        m_out << indent << "clip " << name << ": " << clip->frameCount() << " frames\n";
        // What is inside is listed with the first of its instances only.
        if (indent.size() < deepestIndent && !m_listed.contains(id)) {
            m_listed.insert(id);
            list(*clip, indent + "  ");
        }
    }

    Library& m_library;
    QTextStream& m_out;
    QSet<quint16> m_listed;
};

}  // namespace

Status infoCommand(const QString& path, const QCommandLineParser&) {
    auto opened = openFile(path, &Library::read);
    if (!opened)
        return opened.error();
    Library& library = **opened;
    const MovieFile& file = library.file();

    QTextStream out(stdout);
    out << "version " << file.version << (file.compressed ? ", compressed\n" : ", plain\n");
    out << "stage " << file.stage.width() << " x " << file.stage.height() << ", background "
        << library.backgroundColor().name() << '\n';
    out << library.main().frameCount() << " frames at " << file.frameRate << " a second\n";
    Lister(library, out).list(library.main(), {});
    for (const auto& [code, count] : library.skippedRecords())
        out << "skipped " << count << " of record " << code << '\n';
    return Done{};
}

}  // namespace kalvo
