/*
 * Builds a plain QMainWindow that has the program's menu titles and items, two editable drop-down
 * lists and a white 390 by 390 picture, at a fixed 648 by 492 size, as the baseline that start-up
 * time and memory are measured against. All of it happens in the constructor, and every widget is
 * parented to the window or its central widget.
 */
#pragma once
// The floor to compare the window with: a bare Qt window with the same menu
// bar, two drop-down lists and an empty 390 by 390 picture.
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

class BareWindow : public QMainWindow {
public:
    BareWindow()
    {
        // Each row is a menu title followed by up to eight items, with "-" standing for a
        // separator; slots left out of an initializer are null.
        const char* menus[][9] = {
            {"Arquivo", "Salvar", "-", "Sobre os arquivos"},
            {"Mapa", "Contorno", "Estados", "Regiões", "Zonas Bioclimáticas", "Zonas e Estados", "-", "Capitais", "-"},
            {"Carta", "Carta Bioclimática", "-", "Copiar"},
            {"?", "Arquivos de dados", "Tipos de clima", "-", "Sobre Klimara"},
        };
        for (auto& m : menus) {
            QMenu* menu = menuBar()->addMenu(m[0]);
            // Stops at the first null slot, so short rows end early; the Mapa row fills all nine
            // slots and stops only when i reaches 9.
            for (int i = 1; i < 9 && m[i]; ++i)
                if (QString(m[i]) == "-") menu->addSeparator();
                else menu->addAction(m[i]);
        }
        menuBar()->addAction("Sair");
        auto* central = new QWidget(this);
        setCentralWidget(central);
        // Two lists with left edges at 156 and 408 pixels, each 185 wide and 21 high, 8 pixels
        // from the top.
        for (int x : {156, 408}) {
            auto* c = new QComboBox(central);
            c->setEditable(true);
            c->setGeometry(x, 8, 185, 21);
        }
        auto* picture = new QLabel(central);
        QPixmap empty(390, 390);
        empty.fill(Qt::white);
        picture->setPixmap(empty);
        picture->setGeometry(8, 40, 390, 390);
        setFixedSize(648, 492);
    }
};
