#pragma once

#include <QMap>
#include <QString>

// What the practice site receives and sends.
namespace kalvo::site {

struct Request {
    QByteArray method;
    QString path;
    QString query;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
    QString operation;  // of a CRM call: "query", "create", "email2", ...
    int number = 0;     // in the order of arrival, from 1
};

struct Response {
    int status = 200;
    QByteArray contentType = "text/plain; charset=UTF-8";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
};

}  // namespace kalvo::site
