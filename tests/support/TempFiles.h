#pragma once

#include <QTemporaryDir>

#include "platform/Files.h"
#include "support/Headless.h"

namespace kalvo::test {

// The platform's files for as long as it lives: private storage is a fresh temporary folder, and
// the install folder is the built one unless another is given.
class TempFiles : private QTemporaryDir, public Files {
public:
    explicit TempFiles(const QString& installFolder = buildPath("share/kalvo"))
        : Files(installFolder, path()) {}

    Status write(const QString& file, const QByteArray& bytes) override {
        if (refusesWrite && refusesWrite(file))
            return Error{file + ": no space left"};
        return Files::write(file, bytes);
    }

    // Asked before each write; true makes that write fail.
    std::function<bool(const QString& file)> refusesWrite;

private:
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
