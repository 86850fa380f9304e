#include "core/ProgramVariables.h"

QString programyolu;
QString hastaadi;
QString dogumbilgisi;
QString hesaptarihi;
qint16 yasay = 0;
QString istasyonsayisi;
qint16 solmarj = 0;
qint16 sablonno = 0;
QString imzametni;
QString yazdirilsin;
QString kartizi;
QString formizi;
QString surummetni;
qint16 sifreonayi = 0;
qint16 bransturu = 0;
qint16 surumkodu = 0;
QString aktifbrans;
QString anabrans;
QString ucretmetni;
QString muayeneizi;
QString eskitarih;
QString donenmetin;
QString gozlukmetni;
QString gozluksag;
QString gozluksol;
QString secilenresim1, secilenresim2, secilenresim3, secilenresim4, secilenresim5, secilenresim6;
bool picturesConfirmed = false;
QString filmyolu;
QString girilenucret;
bool feeConfirmed = false;
agsirasi agkaydi;
ayarkaydi ayartamponu;

void resetProgramVariables()
{
    programyolu.clear();
    hastaadi.clear();
    dogumbilgisi.clear();
    hesaptarihi.clear();
    yasay = 0;
    istasyonsayisi.clear();
    solmarj = 0;
    sablonno = 0;
    imzametni.clear();
    yazdirilsin.clear();
    kartizi.clear();
    formizi.clear();
    surummetni.clear();
    sifreonayi = 0;
    bransturu = 0;
    surumkodu = 0;
    aktifbrans.clear();
    anabrans.clear();
    ucretmetni.clear();
    muayeneizi.clear();
    eskitarih.clear();
    donenmetin.clear();
    gozlukmetni.clear();
    gozluksag.clear();
    gozluksol.clear();
    for (QString* path : {&secilenresim1, &secilenresim2, &secilenresim3, &secilenresim4, &secilenresim5,
                          &secilenresim6})
        path->clear();
    picturesConfirmed = false;
    filmyolu.clear();
    girilenucret.clear();
    feeConfirmed = false;
    agkaydi = agsirasi();
    ayartamponu = ayarkaydi();
}
