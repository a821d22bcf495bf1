// The yardstick of the whole-process start-up benchmark (bench/startup-process.py): a bare Qt
// window as large as the calculator's, holding what its window holds in plain widgets (45
// buttons, two labels and a list), shown once and then idle until it is ended.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Bare window"));
    auto* Column = new QVBoxLayout(&Window);
    Column->addWidget(new QLabel(QStringLiteral("0.00")));
    Column->addWidget(new QLabel(QStringLiteral("M 0.00")));
    auto* Trail = new QListWidget;
    Trail->addItem(QStringLiteral("Precedence is ON"));
    Column->addWidget(Trail);
    auto* Keys = new QGridLayout;
    constexpr int Columns = 5;
    for (int Key = 0; Key < 45; ++Key)
        Keys->addWidget(new QPushButton(QString::number(Key)), Key / Columns, Key % Columns);
    Column->addLayout(Keys);
    Window.resize(225, 437);
    Window.show();
    return App.exec();
}
