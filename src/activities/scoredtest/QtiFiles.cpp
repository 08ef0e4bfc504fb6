#include "activities/scoredtest/QtiFiles.h"

namespace kalvo {

QString QtiFiles::testList(const QString& requestName) const {
    return data(checkMode ? requestName.section('_', 0, 0) + "_kakunin_" + requestName.section('_', 2, 2)
                          : requestName);
}

QString QtiFiles::database(const QString& fileListName) const {
    return data(fileListName);
}

QString QtiFiles::header(const qtiObj& question) const {
    return movie(loadMode ? question.quehead_src_vec : question.quehead_src);
}

QString QtiFiles::question(const qtiObj& question) const {
    const QString& path = question.que_src;
    return movie(localMenuMode || !loadMode ? path
                                            : path.section('/', 0, 0) + "_vec/" + path.section('/', 1, 1));
}

QString QtiFiles::description(const qtiObj& question) const {
    const QString folder = "des_src";
    QString path = question.des_src;
    if (const qsizetype at = path.indexOf(folder); loadMode && at >= 0)
        path.insert(at + folder.size(), "_vec");
    return movie(path);
}

QString QtiFiles::data(const QString& name) const {
    return contentBase + "/learningactivity/qti_ver2/data/" + name + ".xml";
}

QString QtiFiles::movie(const QString& path) const {
    return path.isEmpty() ? path : contentBase + "/learningactivity/qti_ver2/images/" + path;
}

}  // namespace kalvo
