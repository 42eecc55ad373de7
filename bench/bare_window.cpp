// The yardstick: the least that a Qt program can be that shows one list in Japanese.

#include <QApplication>
#include <QListWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QListWidget list;
    list.setFont(QFont("IPAMincho", 12));
    list.addItems({"酒場", "宿屋", "商店", "寺院", "星占所", "町外れ"});
    list.show();
    return QApplication::exec();
}
