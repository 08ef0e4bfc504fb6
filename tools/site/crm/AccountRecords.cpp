#include "site/crm/AccountRecords.h"

#include <QStringList>

namespace kalvo::site {
namespace {

constexpr auto prefectures =
    "北海道 青森県 岩手県 宮城県 秋田県 山形県 福島県 茨城県 栃木県 群馬県 埼玉県 千葉県 東京都 神奈川県 "
    "新潟県 富山県 石川県 福井県 山梨県 長野県 岐阜県 静岡県 愛知県 三重県 滋賀県 京都府 大阪府 兵庫県 "
    "奈良県 和歌山県 鳥取県 島根県 岡山県 広島県 山口県 徳島県 香川県 愛媛県 高知県 福岡県 佐賀県 長崎県 "
    "熊本県 大分県 宮崎県 鹿児島県 沖縄県";

constexpr std::pair<const char*, const char*> templates[] = {
    {"教育担当者の変更を受け付けました",
     "{!Case2__c.New_Tanto_LastName__c} {!Case2__c.New_Tanto_FirstName__c} 様\n\n"
     "{!Case2__c.LastName__c} {!Case2__c.FirstName__c} "
     "様（{!Case2__c.LMS_Id__c}）からの変更を受け付けました。"},
    {"基本情報の変更を受け付けました", "{!Case2__c.Name__c} 様\n\n基本情報の変更を受け付けました。"},
    {"メールアドレスの変更を受け付けました",
     "{!Case2__c.LastName__c} {!Case2__c.FirstName__c} 様\n\nメールアドレスの変更を受け付けました。"},
};

QString recordId(const QString& prefix, int number) {
    return prefix + QString::number(number).rightJustified(12, '0') + "AAA";
}

}  // namespace

void addMasterLists(Tables& tables) {
    int number = 0;
    for (const QString& name : QString(prefectures).split(' '))
        tables.insert("Mst_State__c", {{"Id", recordId("a08", ++number)}, {"Name", name}});
    number = 0;
    for (const auto& [subject, body] : templates)
        tables.insert("Mst_Email__c",
                      {{"Id", recordId("a0A", ++number)}, {"Subject__c", subject}, {"Body__c", body}});
    for (const char* title : {"部長", "課長", "担当"})
        tables.insert("Mst_Title__c", {{"Name", title}});
    for (const auto& [town, kana] :
         {std::pair("見本町", "ミホンチョウ"), std::pair("試験台", "シケンダイ")}) {
        tables.insert("Mst_Post__c", {{"Post_code__c", "1000000"},
                                      {"State__c", "東京都"},
                                      {"State_kana__c", "トウキョウト"},
                                      {"City__c", "千代田区"},
                                      {"City_kana__c", "チヨダク"},
                                      {"Address__c", town},
                                      {"Address_kana__c", kana}});
    }
}

QString addClassWithContent(Tables& tables) {
    Row group{{"Name", "総合通信 6か月"}, {"Mst_Times__c", "6.0"}, {"Max_Times__c", "8.0"}};
    for (const auto& [field, name] :
         {std::pair("Base__c", "基礎"), {"Skill__c", "技術及び理論"}, {"Law__c", "法規"}}) {
        group[field] = tables.insert("Mst_Course__c", {{"Name", name}});
        for (int item = 1; item <= 20; ++item) {
            tables.insert("Mst_Content__c",
                          {{"Mst_Course__c", group[field]},
                           {"Name", QString("%1 %2").arg(name).arg(item)},
                           {"Item_Id__c", QString("%1%2").arg(field).arg(item).remove("_c")},
                           {"Score__c", item % 7 == 0 ? "60.0" : ""},
                           {"Option__c", item == 20 ? "true" : "false"}});
        }
    }
    return tables.insert("Mst_Class__c", group);
}

void addProgress(Tables& tables, const QString& lmsId, QDate start, int daysPerItem) {
    QDate day = start;
    for (const Row& item : tables.rows("Mst_Content__c")) {
        day = day.addDays(daysPerItem);
        if (day > QDate::currentDate())
            return;
        tables.insert("Progress__c", {{"LMS_Id__c", lmsId},
                                      {"Item_id__c", item["Item_Id__c"]},
                                      {"End_date__c", day.toString(Qt::ISODate) + " 20:00:00"},
                                      {"Status__c", "completed"},
                                      {"Test_status__c", item.contains("Score__c") ? "passed" : ""}});
    }
}

}  // namespace kalvo::site
