/*
 * Holds the table that ties language keys to the controls showing their texts, and adds the signs
 * a caption needs around its text. buildTable fills it through three small helpers, one for names
 * made by rule, one for irregular names and one for tabs and toolbar buttons. captionTable builds
 * it on first use and then hands out the same read-only copy. Nothing here looks a text up: an
 * entry gives only the key, the decoration, the kind of target and the names. decorated is applied
 * to the finished text.
 */
#include "lang/CaptionTable.h"

#include <initializer_list>

namespace {

using D = CaptionDecoration;
using T = CaptionTarget;

// Collects entries in the order of the calls and checks nothing for duplicates. Entries are filled
// by position: language key, decoration, target, control name, item key. A change to the field
// order of CaptionEntry must be followed in every helper. The names go through fromUtf8, so this
// source has to stay in UTF-8 for names such as BÇocuk to come out right.
struct Builder {
    std::vector<CaptionEntry> entries;

    // Controls named by a prefix followed by the key.
    void prefixed(const char* prefix, D decoration, std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            // The control name is the prefix and the key joined as they stand, with no change of
            // case or letters: "mnu" and "Dosya" give the control mnuDosya with the key Dosya. The
            // item key stays empty.
            const QString text = QString::fromUtf8(key);
            entries.push_back({text, decoration, T::Caption, QString::fromUtf8(prefix) + text, {}});
        }
    }

    // The key comes first and the control second, the reverse of Keyed below, where the control's
    // item leads. Both members are plain strings, so a swapped pair compiles without complaint.
    struct Pair {
        const char* key;
        const char* control;
    };
    // Controls whose names follow no rule: key -> control.
    void named(D decoration, std::initializer_list<Pair> pairs, T target = T::Caption)
    {
        // One key may serve several controls, as "ilk" does for lilk and lilkG, with one entry for
        // each. The target is a caption unless the call says otherwise.
        for (const Pair& pair : pairs)
            entries.push_back(
                {QString::fromUtf8(pair.key), decoration, target, QString::fromUtf8(pair.control), {}});
    }

    // Here the item inside the control comes first and the language key second.
    struct Keyed {
        const char* item;
        const char* key;
    };
    // Tabs or toolbar buttons of one control: item key <- language key.
    void keyed(T target, const char* control, std::initializer_list<Keyed> items)
    {
        // The control field holds the strip or toolbar, the last field the tab or button within
        // it: {"TSAdres", "adres"} on TabStrip1 gives key adres, control TabStrip1, item TSAdres.
        // These texts are always Plain, so they get neither an ampersand nor dots.
        for (const Keyed& keyed : items)
            entries.push_back({QString::fromUtf8(keyed.key), D::Plain, target, QString::fromUtf8(control),
                               QString::fromUtf8(keyed.item)});
    }
};

std::vector<CaptionEntry> buildTable()
{
    // The vector is moved out of this local builder at the end. Returning a member of a local
    // would copy it otherwise.
    Builder b;
    // clang-format off
    b.prefixed("L", D::Plain, {"isim", "dogumtarihi", "Cinsiyet", "kangrubu", "Meslek", "adres", "telefon",
        "Mobil", "Fax", "Kurum", "Sicil", "dosyano", "Hitap", "kaynak", "hedef", "Soyisim", "Ay", "Zarf",
        "Doktor", "en", "boy", "Yatay", "Etiket", "Kime", "Konu", "eklidosya", "sikayet", "Hikaye",
        "ozgecmis", "soygecmis", "nabiz", "Tansiyon", "Sistol", "Diastol", "ates", "Kilo", "fizikmuayene",
        "Tetkik", "teshis", "Tedavi", "oneri", "bascevresi", "goguscevresi", "karincevresi", "Kontrol", "Tarih", "ucret", "Test", "Bilgi", "Birim",
        "Ameliyat", "Asistan", "Hastane", "ameliyatnotu", "Komplikasyon", "oralkavite", "nazalkavite",
        "Otoskopi", "Boyun", "medenidurum", "Dismenore", "Korunma", "P", "G", "Y", "A", "C", "Keratometri",
        "Uzak", "Daimi", "Yakın", "renkcins", "Firma", "Lens", "Dioptr", "Renk", "Maliyet", "Fiyat", "Stok",
        "gebeliksonu", "Alkol", "Sigara", "Rontgen", "evliliktarihi", "Gebelikler", "gebelikhaftasi",
        "Kontroller", "EKG", "Tele", "Yorum", "kayitno", "Endikasyon", "Aorta", "Karar", "Tipi", "Zamanı",
        "Aritmi", "imza", "ornek", "rapor"});
    // Same keys as for other prefixes may recur: "isim" names Lisim above and lblisim here, and
    // both show one text.
    b.prefixed("lbl", D::Plain, {"Saat", "aciklama", "telefon", "sifre", "Prospektüs", "Doz", "Adet", "isim"});
    // butonizleme is made here and listed by name again further down, with the same key and
    // decoration. Change the two together.
    b.prefixed("but", D::Plain, {"iptal", "Tamam", "yardim", "Yedekle", "ŞifreDeğiştir", "Listele", "Git", "Bul",
        "onizleme", "Sil", "sorungiderme", "Ara", "dozekle", "Kontrol"});
    // On its own because a call has one decoration for all its keys, and this button takes an
    // access key.
    b.prefixed("but", D::AccessKey, {"Geri"});
    // ChkNormal of the result filter comes from this row. Its neighbours ChkDüşük and ChkYüksek do
    // not follow their keys and are listed by name below.
    b.prefixed("Chk", D::Plain, {"Normal", "Gizle", "santraldanhatal", "HT", "DM", "Hiperlipemi", "Sigara"});
    // The menu items are split over four calls by decoration alone, and each name stands in just
    // one of them. Moving a key from one list to another changes its signs, not its text.
    b.prefixed("mnu", D::AccessKey, {"Dosya", "Yeni", "Kaydet", "Sil", "Yedekle", "geriyukle", "dosyabakimi", "cik",
        "duzen", "Gerial", "Yinele", "Kes", "yapistir", "Geri", "ileri", "araclar", "Pencere", "Ara", "yardim", "yazdir",
        "Randevular"});
    // These get both signs, so a text "Mektup" would be shown as "&Mektup...".
    b.prefixed("mnu", D::AccessKeyEllipsis, {"secenek", "Zarf", "Etiket", "Randevu", "Adresler", "hesaplar", "asi",
        "Ameliyat", "muayenetarihleri", "yardimkonulari", "hakkinda", "onizleme", "Ekle", "Mektup", "email",
        "dokum", "Resim", "Film"});
    // Dots at the end but no access key.
    b.prefixed("mnu", D::Ellipsis, {"dosyaekle", "Mesaj", "gebetakip", "Lens", "lensstok", "Eko", "Efor", "Anjiyo",
        "kontroltakvimi", "takip", "yaziciayarlari", "call", "find"});
    // Shown exactly as the language text reads.
    b.prefixed("mnu", D::Plain, {"Kopyala", "reminding", "ornek", "sonrakinibul", "yazitipi", "testfiltrele", "Bul",
        "Tamam", "iptal", "sablon", "istem", "acildioi", "acilmadioi", "Grafik"});

    // Needed where the control's name has Turkish letters that its key lacks: the prefix rule
    // turns "yapistir" into mnuyapistir, while this row reaches mnuyapıştır. Both spellings are in
    // the table, as are four of the help menu under the key "yardim".
    b.named(D::AccessKey, {{"Yeni", "smnuyeni"}, {"ac", "smnuaç"}, {"duzen", "mnudüzen"},
        {"yapistir", "mnuyapıştır"}, {"yardim", "mnuyardım"}, {"yazismalar", "mnuyazışmalar"}, {"cik", "mnuçık"},
        {"yazdir", "mnuyazdır"}, {"tumunusec", "mnutümünüseç"}, {"listeduzenle", "mnulistedüzenle"},
        {"bicim", "mnubiçim"}, {"yardim", "mnuyardım1"}, {"yardim", "mnuyardim1"},
        {"muayenedokumu", "mnumuayenedökümü"}, {"hastaliklar", "mnuhastalıklar"}});
    // Many numbered items share the key "Muayene", but not all: Mnumuayene9 and mnumuayene14 have
    // report keys of their own. The names also vary between mnu and Mnu, so copy a control's name
    // exactly and do not derive it from its neighbour.
    b.named(D::AccessKeyEllipsis, {{"yazi", "mnuyazı"}, {"tibbiformul", "mnucorfor"}, {"tibbiformul", "mnumedfor"}, {"Muayene", "mnumuayene1"},
        {"Muayene", "MnuMuayene2"}, {"Muayene", "MnuMuayene3"}, {"Muayene", "MnuMuayene4"},
        {"Muayene", "MnuMuayene5"}, {"Muayene", "MnuMuayene6"}, {"Muayene", "MnuMuayene7"},
        {"Patoloji Raporu", "Mnumuayene9"}, {"Muayene", "MnuMuayene10"}, {"Muayene", "mnumuayene13"},
        {"radyolojiraporu", "mnumuayene14"}, {"Muayene", "MnuMuayene20"}, {"fizikgelisme", "mnufizikgelişme"},
        {"motormentalgel", "mnumotmengelişme"}, {"Tetkik", "mnutest"}, {"gunlukmuayeneler", "mnugünlükmuayeneler"},
        {"Muayene", "mnumuayeneara"}, {"Ameliyat", "mnuameliyatara"}, {"Eko", "mnuekoara"}, {"Efor", "mnueforara"},
        {"Anjiyo", "mnuanjiyoara"}, {"Lens", "mnulensara"}, {"Rapor", "mnuraporara"}, {"Tetkik", "mnutestara"},
        {"beklenendogumlar", "mnubekdoğum"}, {"hakkinda", "mnuhakkında"}, {"ac", "mnuaç"},
        {"farklikaydet", "mnufarklıkaydet"}, {"dokum", "mnudöküm"}, {"recete", "mnureçete"},
        {"gozlukrecetesi", "mnugözlükreçetesi"}});
    b.named(D::Ellipsis, {{"sigarabrakmaprogramı", "mnusigara"}, {"yaziciayarlari", "mnuyazıcıayarları"},
        {"testduzenle", "mnutestdüzenle"}});
    // mnusigarabp takes "sigara" without dots, while mnusigara above takes another key with them.
    // The names are close, the texts are not.
    b.named(D::Plain, {{"sigara", "mnusigarabp"}, {"yazitipi", "mnuyazıtipi"}, {"sablon", "mnuşablon"},
        {"ameliyatdokumu", "mnuameliyatdökümü"}, {"standartasitakvimi", "mnustandartaşıtakvimi"},
        {"warning", "mnuwarn"}});

    // Buttons whose names the prefix rule cannot make: "but" and "iptal" give butiptal, not
    // Butİptal.
    b.named(D::Plain, {{"iptal", "Butİptal"}, {"tumliste", "ButTümListe"}, {"yazdir", "ButYazdır"},
        {"duzen", "ButDüzen"}});
    // These four get an access key, so ButYardım is underlined while Butİptal from the row above
    // is not.
    b.named(D::AccessKey, {{"tumunusec", "ButTümünüseç"}, {"secimievir", "ButSeçimiEvir"}, {"ileri", "Butİleri"},
        {"yardim", "ButYardım"}});
    b.named(D::Plain, {{"cik", "ButÇık"}, {"eskirandevularisil", "butesransil"}, {"gonder", "Butgönder"},
        {"asiduzenle", "butaşıdüzenle"}, {"asiekle", "butaşıekle"}, {"asicikar", "butaşıçıkar"},
        {"dozcikar", "butdozçıkar"}});

    // Some names here share nothing with the key but a number or a syllable, such as "0_24ay" for
    // Opt24.
    b.named(D::Plain, {{"genelhastatakip", "BGenel"}, {"ichastaliklari", "Bdahiliye"}, {"Cerrahi", "BCerrahi"},
        {"Çocuk", "BÇocuk"}, {"Kadın Doğum", "BKadınDoğum"}, {"KBB", "BKBB"}, {"goz", "BGöz"},
        {"turkce", "OptTR"}, {"ingilizce", "OptGB"}, {"toplugonder", "Opttoplugönder"},
        {"İsme Gönder", "OptismeGönder"}, {"acma", "optaçma"}, {"kisitliac", "optkısıtlıaç"}, {"0_24ay", "Opt24"},
        {"0_18yas", "Opt18"}});

    // acilistasifresor is listed with key and control alike; that control's name simply has no
    // prefix.
    b.named(D::Plain, {{"alcak", "ChkDüşük"}, {"yuksak", "ChkYüksek"}, {"akrabaevliligi", "Chkakrabaevliliği"},
        {"cikistayedekle", "chkçıkyedek"}, {"İletiye İsim Yaz", "Chkiletiyeisimyaz"},
        {"acilistarandevularigoster", "chkrandevuaçılış"}, {"kapanistarandevularigoster", "chkrandevukapanış"},
        {"ailehikayesi", "Chkstres"}, {"sigarabrakmaprogramı", "chsigarabrakma"},
        {"acilistasifresor", "acilistasifresor"}, {"dogumgunuhatitlat", "dghatirlat"}});

    // Keys may contain spaces and Turkish letters, as in "İlk Tarih". They are still keys and must
    // match the language data, whatever the shown text is.
    b.named(D::Plain, {{"dogumyeri", "LDoğumYeri"}, {"anneadi", "LAnneAdı"}, {"babaadi", "LBabaAdı"},
        {"kimliknumarasi", "LKimlikNo"}, {"fotograf", "LFotoğraf"}, {"email", "Lmail"}, {"calisan", "LÇalışan"},
        {"gorev", "LGörev"}, {"yakinlik", "LYakınlık"}, {"Notlar", "lnot"}, {"refereeden", "LRefere"},
        {"sifresiz", "AçŞif"}, {"Çevie Sesi Yok", "ÇSY"}, {"modemyanitvermiyor", "MYV"}, {"ilac", "Lblilaç"},
        {"İlk Tarih", "lblilktarih"}, {"Son Tarih", "lblsontarih"}, {"Randevu Başlangıcı", "lblbtime"},
        {"Randevu Aralığı", "lblintapp"}, {"yedeklenecekdosyalar", "LblYdosyalar"},
        {"yedeklenecegidizin", "LblYdizin"}});
    // The one use of Colon: the sign is added here, so the language text should come without it.
    b.named(D::Colon, {{"Biyopsi No", "Lblbiyopsino"}});
    // Made by hand, with neither key nor control: its target and its place between the
    // neighbouring rows are all it carries. Code that reads the table has to expect these empty
    // strings. Look at how ArrayBlock is handled before moving it or sorting the table.
    b.entries.push_back({{}, D::Plain, T::ArrayBlock, {}, {}});
    // "baslik" serves a label and FraBaslik alike. The names are listed one by one, so a further
    // control with that text needs only another pair.
    b.named(D::Plain, {{"gun", "LGün"}, {"yil", "LYıl"}, {"yazitipi", "LFont"}, {"baslik", "LBaşlık"},
        {"ikon", "Lİkon"}, {"baslik", "FraBaslik"}, {"sira", "LSıra"}, {"sutun", "LSütun"}, {"dusey", "LDüşey"},
        {"etiketsayisi", "LEtiketSayısı"}, {"aralik", "LAralık"}, {"bosluk", "LBoşluk"}, {"ucret", "LÜcret"},
        {"Resim", "LResimno"}, {"testsonuclari", "LTestsonuçları"}, {"gunonce", "LgÖnce"}});
    // The decoration belongs to the row and not to the key: "modemyanitvermiyor" gets dots for
    // this label but none for MYV above.
    b.named(D::Ellipsis, {{"cevirsesiyok", "LÇevirsesiyok"}, {"modemyanitvermiyor", "Lmodemyanıtvermiyor"}});
    // Some labels occur in two spellings, LYaş and LYas or LGönDr and LGonDr, each with its own
    // row under the same key. Removing one as a double would leave the control of that name
    // without an entry.
    b.named(D::Plain, {{"Anestezist", "LAnastezist"}, {"hemsire", "LHemşire"}, {"ontani", "Löntanı"},
        {"anestezisekli", "Lanastezişekli"}, {"Histopatolojik Tanı", "LHPTanı"}, {"ilkadettarihi", "LİAT"},
        {"sonadettarihi", "LSAT"}, {"Adetleri", "LAdedleri"}, {"vajinalakinti", "LVaginalAkıntı"},
        {"diger", "LDiğer"}, {"gorme", "Lgörme"}, {"tahsisligorme", "LTasgörme"}, {"gozluk", "Lgözlük"},
        {"Horizontal", "Lh"}, {"Vertical", "LV"}, {"İnterpupiller Mesafe", "Linterpupillermesafe"},
        {"cap", "LÇap"}, {"yasi", "LYaş"}, {"yasi", "LYas"}, {"asi", "Laşı"}, {"ilac", "lilaç"},
        {"esininkangrubu", "Leşininkangrubu"}, {"beklenendogumtarihi", "LBDT"}, {"bebekadi", "LBebekadı"},
        {"riskfaktorleri", "LRiskFaktörleri"}, {"Sol Atriyum", "LSolatriyum"}, {"Sağ Atriyum", "Lsağatriyum"},
        {"Sağ Ventrikül", "Lsağventrikül"}, {"Ejeksiyon Fraksiyonu", "LEjeksiyonfraksiyonu"},
        {"Vicut Yüzeyi", "Lvicutyuzeyi"}, {"kayitno", "LKayıtno"}, {"Laboratuvar No", "LLabno"},
        {"gonderendr", "LGönDr"}, {"gonderendr", "LGonDr"}, {"girisyeri", "LGirişyeri"},
        {"Kontrast Madde", "LKontrastmadde"}, {"ilaclar", "Lilaçlar"}, {"Sol Ventrikül", "LSolventrikül"},
        {"Pulmoner Kapiller", "LPulmonerkapiller"}, {"Pulmoner Arter", "Lpulmonerarter"},
        {"Kalb Debisi", "Lkalbdebisi"}, {"Koroner Arter", "Lkoronerarter"}, {"Kullanılan İlaçlar", "Lkulilaç"},
        {"Uygulanan Protokol", "LUyprotokol"}, {"Kalb Hızı", "LKalbhızı"}, {"Hedef", "LHedefKH"},
        {"Ulaşılan", "LUlaşılanKH"}, {"Testi Sonlandırma Nedeni", "LtestiSN"}, {"Başlangıç EKG si", "LEKG0"},
        {"Göğüs Ağrısı", "LGöğüsAğrısı"}, {"Başlangıç Kan Basıncı", "LTA0"}, {"Maximum Kan Basıncı", "LTAmax"},
        {"Ulaşılan MET", "LUlaşılanMet"}, {"Egzersiz Süresi", "LEgzersizSüresi"}, {"1mm ve Üzeri Çökme", "L1mmçökme"},
        {"ST Yükselmesi", "LSTYükselmesi"}, {"ST Değişikliği", "Lstdeğişikliği"}, {"Geliş Tarihi", "LGelTar"},
        {"Alınma Yeri", "LAlınmayeri"}, {"Alınma Şekli", "LAlınmaşekli"}, {"Klinik Tanı", "LKliniktanı"},
        {"Klinik Bulgu", "LKlinikbulgu"}, {"Gönderen Doktor", "LGönderendoktor"},
        {"Gönderen Bölüm", "LGönderenbölüm"}, {"Makroskopik Bulgu", "Lmakroskopikbulgu"},
        {"Mikroskopik Bulgu", "Lmikroskopikbulgu"}, {"Patolojik Tanı", "LPatolojiktanı"}});

    // One list for every tab found under the name TabStrip1. A tab is told apart by its item key,
    // so a strip need not have all of those listed.
    b.keyed(T::TabCaption, "TabStrip1", {{"TSKişisel", "kisisel"}, {"TSAdres", "adres"}, {"TSKurum", "Kurum"},
        {"TSNot", "Notlar"}, {"TSListeler", "Listeler"}, {"TSBaşlık", "baslik"}, {"TSAyarlar", "Ayarlar"},
        {"TSTeknik", "Teknik"}, {"TSHemodinami", "Hemodinami"}, {"TSYorum", "Yorum"}, {"TSÇizim", "cizim"},
        {"TSBiyopsi", "Biyopsi"}, {"TSRapor", "Rapor"}, {"TSÖlçümler", "olcumler"}, {"TSKilo", "Kilo"},
        {"TSBoy", "boy"}, {"TSBaşçevresi", "bascevresi"}, {"TSGenel", "Genel"}, {"TSÖzel", "ozel"},
        {"TSaşı", "uygulananasi"}, {"TSaşıtakvimi", "asitakvimi"}, {"TSaşıtarihleri", "asitarihleri"}});
    // TSKilo and TSBoy also stand under TabStrip1. Control and item together identify a tab, hence
    // the separate rows.
    b.keyed(T::TabCaption, "TabStrip2", {{"TSKilo", "Kilo"}, {"TSBoy", "boy"}});

    // The item is the key the button was added with: New, Save and Delete are the ones frmtestedit
    // gives its toolbar. Two buttons may share a text, as keyclose and keyopen do. An item key is
    // an identifier, so its spelling must follow the button's and not the dictionary's.
    b.keyed(T::ToolbarToolTip, "tbToolBar", {{"Exit", "cik"}, {"New", "Yeni"}, {"Save", "Kaydet"}, {"Delete", "Sil"},
        {"Geri", "Geri"}, {"ileri", "ileri"}, {"Find", "Bul"}, {"keyclose", "guvenlik"}, {"keyopen", "guvenlik"},
        {"idpass", "isimgizle"}, {"smok", "sigarabrakmaprogramı"}, {"Randevu", "Randevu"}, {"Help", "yardim"},
        {"Open", "ac"}, {"Print", "yazdir"}, {"Prewive", "onizleme"}, {"Undo", "Gerial"}, {"Cut", "Kes"},
        {"Copy", "Kopyala"}, {"Paste", "yapistir"}, {"Bold", "kalin"}, {"Italic", "italik"},
        {"Underline", "alticizili"}, {"StrikeThru", "ustucizili"}, {"Color", "Renk"}, {"Align Left", "solayasla"}, {"Center", "Ortala"},
        {"Align Right", "sagayasla"}, {"dosyaon", "birduzeyyukari"}, {"dosyaac", "yeniklasorolustur"},
        {"recete", "recete"}, {"test", "Tetkik"}, {"resim", "Resim"}, {"operation", "Ameliyat"},
        {"ameliyat dokumu", "ameliyatdokumu"}, {"glass", "gozlukrecetesi"}, {"asi", "asi"},
        {"fizikgelişme", "fizikgelisme"}, {"motmengelişme", "motormentalgel"}, {"grafik", "Grafik"},
        {"dokum", "dokum"}, {"Gebe", "gebetakip"}, {"echo", "Eko"}, {"efor", "Efor"}, {"angio", "Anjiyo"},
        {"istem", "istem"}, {"film", "Film"}, {"Lens", "Lens"}});
    // Each toolbar name has its own full list and takes nothing over from tbToolBar; New, Save and
    // Print therefore recur in all three.
    b.keyed(T::ToolbarToolTip, "tbToolbar1", {{"New", "Yeni"}, {"Save", "Kaydet"}, {"Print", "yazdir"},
        {"Prewive", "onizleme"}, {"Open", "ac"}, {"Undo", "gerial"}, {"Cut", "Kes"}, {"Copy", "Kopyala"},
        {"Paste", "yapistir"}, {"Find", "Bul"}});
    b.keyed(T::ToolbarToolTip, "tbToolbar2", {{"Exit", "cik"}, {"New", "Yeni"}, {"Save", "Kaydet"},
        {"Delete", "sil"}, {"Print", "yazdir"}, {"dokum", "dokum"}, {"resim", "resim"}, {"film", "film"}});

    // The only call that sets a target other than the caption: cbrenk gets "Renk" as its tooltip.
    b.named(D::Plain, {{"Renk", "cbrenk"}}, T::ToolTip);

    // The layout wizards' preview button and the eye headings of the printable glasses page.
    b.named(D::Plain, {{"onizleme", "butonizleme"}, {"saggoz", "LSağGöz"}, {"solgoz", "LSolGöz"}});

    // The accounts windows: the fee entry, the accounts window, the statements, the payer, the
    // invoice, its layout designer. Their windows set their own titles and the texts built
    // from a key and a sign.
    b.named(D::Plain, {{"bakiye", "lbakiye"}, {"aciklama", "laciklama"}, {"odendi", "codendi"},
        {"odemeyiyapan", "lodemeyiyapan"}, {"odemeyialan", "lodemeyialan"}, {"ekstre", "frekstre"},
        {"ilk", "lilk"}, {"ilk", "lilkG"}, {"son", "lson"}, {"son", "lsonG"}, {"fatura", "frfatura"},
        {"cik", "butcik"}, {"vergidairesi", "lVD"}, {"verginumarasi", "lVN"}, {"belgenumarasi", "lbelgeno"},
        {"kdv", "ltkdv"}, {"kdv", "lkdv"}, {"Toplam", "ltoplam"}, {"sira", "lsira"}, {"onizleme", "mnuprintpreview"},
        {"yazdir", "mnuprint"}, {"sayfaduzeni", "mnupagesetup"}, {"cik", "mnuexit"}, {"yardim", "mnuhelp1"},
        {"hakkinda", "mnuabout"}, {"kaldir", "mnuremove"}, {"sol", "mnuleft"}, {"ust", "mnutop"},
        {"yazitipi", "mnufont"}, {"ekle", "mnuadd"}, {"en", "mnuwidth"}, {"boy", "mnuheight"},
        {"satiryuksekligi", "mnurowheight"}});
    // Key and control name differ in language here, so the prefix rule cannot reach these two.
    b.named(D::AccessKey, {{"Dosya", "mnufile"}, {"yardim", "mnuhelp"}});
    // "fatura" and "ekstre" also appear in the Plain row above, for frfatura and frekstre. The
    // buttons show the same words with dots added.
    b.named(D::Ellipsis, {{"fatura", "butfatura"}, {"fatura", "butfaturaG"}, {"odeme", "butodeme"},
        {"ekstre", "butekstre"}, {"ekstre", "butekstreG"}, {"ekle", "butekle"}, {"duzen", "butduzen"}});
    // Adds to the earlier TabStrip1 rows and replaces none of them. TSgenel and tsgenel are
    // separate entries beside the earlier TSGenel, since the item key is stored just as it is
    // written.
    b.keyed(T::TabCaption, "TabStrip1", {{"TSozel", "ozel"}, {"TSgenel", "genel"}, {"tsgenel", "genel"},
        {"tskisisel", "kisisel"}});
    // clang-format on
    return std::move(b.entries);
}

} // namespace

const std::vector<CaptionEntry>& captionTable()
{
    // A static local is built once, on the first call, and C++ guards that first call against
    // several threads. The returned reference stays valid until the program ends, so callers can
    // keep it and need no copy.
    static const std::vector<CaptionEntry> table = buildTable();
    return table;
}

// Puts the signs around a text that is already in the user's language. "Kaydet" becomes "&Kaydet"
// with AccessKey and "&Kaydet..." with AccessKeyEllipsis. Empty text gets no special treatment:
// AccessKey then yields a lone "&".
QString decorated(const QString& text, CaptionDecoration decoration)
{
    switch (decoration) {
    case CaptionDecoration::Plain:
        return text;
    case CaptionDecoration::AccessKey:
        // In Qt menus and buttons the ampersand makes the next character the access key, so it is
        // always the first letter of the text. An ampersand already within the text is not
        // doubled.
        return QLatin1Char('&') + text;
    case CaptionDecoration::Ellipsis:
        return text + QLatin1String("...");
    case CaptionDecoration::AccessKeyEllipsis:
        return QLatin1Char('&') + text + QLatin1String("...");
    case CaptionDecoration::Colon:
        return text + QLatin1Char(':');
    }
    // Reached only by a value outside the cases above, which leaves the text as it is. With no
    // default in the switch, compilers can warn when a new decoration has no case.
    return text;
}
