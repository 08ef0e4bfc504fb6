#pragma once

#include <QString>

namespace kalvo {

// What the network simulator's message line can say. Web, send-mail and receive-mail scenarios
// share one numbering.
enum class TaskText {
    ChooseService,
    ChooseUrl,
    ChoosePc,
    PressExec,
    AddTcpHeader,
    TcpHeaderAdded,
    AskDns,
    Connect,
    ConsultRoutes,
    ForwardToServer,
    SendHtml,
    Disconnect,
    SetApplicationData,
    Reassemble,
    Split,
    MailArrived,
    AddIpHeader,
    AskPopServer,
    DeliverMail,
};

QString wordingOf(TaskText task);

}  // namespace kalvo
