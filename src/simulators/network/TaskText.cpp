#include "simulators/network/TaskText.h"

namespace kalvo {

QString wordingOf(TaskText task) {
    static constexpr const char* wordings[] = {
        "クライアントのPCからサービスを選択してください",
        "クライアントのPCから閲覧したいURLを選択してください",
        "メールを送信するPCを選択してください",
        "「実行」ボタンをクリックしてください",
        "IPデータにTCPヘッダが追加されます",
        "IPデータにTCPヘッダが追加されました",
        "DNSサーバへアクセスして宛先のIPアドレスを取得します",
        "コネクションを確立します",
        "ルーティングテーブルを参照して転送するルータを決定します",
        "該当するサーバへIPデータを転送します",
        "要求したHTMLデータが転送されます",
        "コネクションを切断します",
        "IPデータにアプリケーション層データを設定します",
        "パケットを組み立ててPOPサーバにプールします",
        "IPデータをパケットに分割してルータBへ転送します",
        "クライアントへのメールを受信しました",
        "IPデータにIPヘッダが追加されます",
        "POPサーバにメールの問い合わせをします",
        "クライアントにメールを配信して、POPサーバから削除します",
    };
    static_assert(std::size(wordings) == size_t(TaskText::DeliverMail) + 1);
    return wordings[int(task)];
}

}  // namespace kalvo
