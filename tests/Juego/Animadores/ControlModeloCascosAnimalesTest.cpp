#include "Juego/Animadores/ControlModeloAnimales.h"
#include "Juego/Animadores/ControlModeloCascos.h"
#include "Juego/Registros/Registros.h"
#include "RepresentacionNodos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int32_t kCuarto = 0x40000000;
constexpr float kPi = 3.14159274f;

std::unique_ptr<ControlModelo3d> Crea(const char* palabra, const InterfazRepresentacion* r)
{
    std::unique_ptr<ControlModelo3d> c(RegistroControladoresModelo::CreaPorNombre(palabra));
    EXPECT_NE(c, nullptr) << palabra;
    if (c) {
        EXPECT_EQ(c->Inicializa(r), 0);
    }
    return c;
}

template <class M>
M& Motor(ControlModelo3d& c)
{
    return *dynamic_cast<M*>(c.GetControlMotor());
}

// Saves, checks the record length (keyword, inicializado byte, blocks) and loads a new controller.
std::unique_ptr<ControlModelo3d> Recarga(ControlModelo3d& c, const char* palabra, size_t bloques)
{
    const std::vector<uint8_t> bytes = GrabaControl(&c);
    EXPECT_EQ(bytes.size(), 4 + std::strlen(palabra) + 1 + bloques) << palabra;
    ControlModelo3d* cargado = nullptr;
    EXPECT_EQ(CargaControl(bytes, cargado), 0) << palabra;
    // A cut record never yields a controller.
    ControlModelo3d* roto = nullptr;
    EXPECT_EQ(CargaControl(bytes, roto, bytes.size() - 1), 1) << palabra;
    EXPECT_EQ(roto, nullptr);
    return std::unique_ptr<ControlModelo3d>(cargado);
}

}  // namespace

TEST(ControlModeloCascos, HullsTiltRiseAndComeBackAfterALoad)
{
    struct Caso {
        const char* palabra;
        const char* nodo;
        bool nodoPrimero;
    } const kCasos[] = {
        {"BARCAZA", "Root", true},
        {"LANCHA_MOTORA", "LANCHA", false},
        {"ZODIAK", "RAIZ", true},
        {"AVION_CAZA", "LANCHA", false},
    };
    for (const Caso& k : kCasos) {
        SCOPED_TRACE(k.palabra);
        const RepresentacionNodos r({"otro", k.nodo});
        auto c = Crea(k.palabra, &r);
        ASSERT_NE(c, nullptr);
        GEControlRaiz& m = Motor<GEControlRaiz>(*c);
        EXPECT_EQ(m.nodoRaiz, 1);
        c->SetInclinacion(kCuarto, -kCuarto / 2);
        c->SetAltura(2.0f);
        c->SetAltura(0.0f);  // back down: the bit stays and 0 is saved
        EXPECT_FLOAT_EQ(m.cabeceo, kPi / 2);
        EXPECT_FLOAT_EQ(m.alabeo, -kPi / 4);
        EXPECT_EQ(m.altura, 0.0f);

        // The node sits before the parameters for the barge and the zodiac, after them otherwise.
        const std::vector<uint8_t> bytes = GrabaControl(c.get());
        const size_t inicio = 4 + std::strlen(k.palabra) + 1;
        ASSERT_EQ(bytes.size(), inicio + 20);
        const size_t posNodo = k.nodoPrimero ? inicio : inicio + 16;
        const size_t posBanderas = k.nodoPrimero ? inicio + 4 : inicio;
        EXPECT_EQ(bytes[posNodo], 1);
        EXPECT_EQ(bytes[posBanderas], 3);

        auto cargado = Recarga(*c, k.palabra, 20);
        ASSERT_NE(cargado, nullptr);
        GEControlRaiz& n = Motor<GEControlRaiz>(*cargado);
        EXPECT_EQ(n.nodoRaiz, 1);
        EXPECT_EQ(n.cabeceo, m.cabeceo);
        EXPECT_EQ(n.alabeo, m.alabeo);
        EXPECT_EQ(n.altura, 0.0f);
    }
    // The aircraft without a "LANCHA" node keeps -1.
    const RepresentacionNodos sin({"Root"});
    auto avion = Crea("AVION_CAZA", &sin);
    EXPECT_EQ(Motor<GEControlRaiz>(*avion).nodoRaiz, -1);
}

TEST(ControlModeloCascos, PatrolBoatSearchlightAndLiftKeepTheirParts)
{
    const RepresentacionNodos barco({"Casco", "Torreta", "Fogonazo1", "Fogonazo2"});
    auto patrullera = Crea("PATRULLERA", &barco);
    GEControlTorreta& t = Motor<GEControlTorreta>(*patrullera);
    EXPECT_EQ(t.nodoCasco, 0);
    EXPECT_EQ(t.nodoTorreta, 1);
    EXPECT_EQ(t.nodoFogonazo1, 2);
    EXPECT_EQ(t.nodoFogonazo2, 3);
    patrullera->SetInclinacion(kCuarto / 4, kCuarto / 8);
    patrullera->SetAltura(-0.5f);
    patrullera->SetGiroTorreta(0.8f);
    auto p2 = Recarga(*patrullera, "PATRULLERA", 36);
    ASSERT_NE(p2, nullptr);
    GEControlTorreta& t2 = Motor<GEControlTorreta>(*p2);
    EXPECT_EQ(t2.giroTorreta, 0.8f);
    EXPECT_EQ(t2.altura, -0.5f);
    EXPECT_EQ(t2.cabeceo, t.cabeceo);
    EXPECT_EQ(t2.alabeo, t.alabeo);
    EXPECT_EQ(t2.nodoFogonazo2, 3);

    const RepresentacionNodos lampara({"base", "foco"});
    auto foco = Crea("FOCO", &lampara);
    foco->SetInclinacionFoco(0.3f);
    EXPECT_EQ(Motor<GEControlFoco>(*foco).nodoFoco, 1);
    EXPECT_EQ(Motor<GEControlFoco>(*foco).inclinacion, 0.3f);
    auto f2 = Recarga(*foco, "FOCO", 12);
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(Motor<GEControlFoco>(*f2).inclinacion, 0.3f);
    EXPECT_EQ(Motor<GEControlFoco>(*f2).nodoFoco, 1);

    const RepresentacionNodos cabina({"ASCENSOR", "PUERTA_IZ", "PUERTA_DER"});
    auto ascensor = Crea("ASCENSOR", &cabina);
    GEControlAscensor& a = Motor<GEControlAscensor>(*ascensor);
    EXPECT_EQ(a.nodoAscensor, 0);
    EXPECT_EQ(a.nodoPuertaIzq, 1);
    EXPECT_EQ(a.nodoPuertaDer, 2);
    ascensor->SetAperturaPuertas(1.5f);
    auto a2 = Recarga(*ascensor, "ASCENSOR", 20);
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(Motor<GEControlAscensor>(*a2).apertura, 1.5f);
    EXPECT_EQ(Motor<GEControlAscensor>(*a2).nodoPuertaDer, 2);

    // Operations a kind lacks change nothing.
    foco->SetGiroTorreta(1.0f);
    ascensor->SetInclinacion(kCuarto, kCuarto);
    EXPECT_EQ(a.apertura, 1.5f);
}

TEST(ControlModeloAnimales, BendsApplyAndSurviveSaveAndLoad)
{
    const RepresentacionNodos tiburon(
        {"Bone tibu", "Bone Cabeza tibu", "Bone Dorsal tibu", "Bone Antecola tibu", "Bone Cola tibu"});
    auto t = Crea("TIBURON", &tiburon);
    GEControlTiburon& m = Motor<GEControlTiburon>(*t);
    EXPECT_EQ(m.nodoCuerpo, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.nodos[i], i + 1);
    const float cuatro[4] = {0.1f, -0.2f, 0.3f, -0.4f};
    const float cuatroB[4] = {0.5f, 0.6f, 0.7f, 0.8f};
    t->SetFlexion(0.25f);
    t->SetFlexiones4(cuatro);
    t->SetFlexiones4B(cuatroB);
    EXPECT_EQ(m.cabeceo, 0.25f);
    EXPECT_EQ(m.giro[1], -0.2f);
    EXPECT_EQ(m.cabeceos[3], 0.8f);
    auto t2 = Recarga(*t, "TIBURON", 60);
    ASSERT_NE(t2, nullptr);
    GEControlTiburon& n = Motor<GEControlTiburon>(*t2);
    EXPECT_EQ(n.cabeceo, 0.25f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(n.giro[i], cuatro[i]);
        EXPECT_EQ(n.cabeceos[i], cuatroB[i]);
        EXPECT_EQ(n.nodos[i], i + 1);
    }

    struct Caso {
        const char* palabra;
        std::vector<std::string> nodos;  // centre, chest, neck, tail 1 to 4
        std::function<void(ControlModelo3d&, const float*)> flexiona;
    } const kCasos[] = {
        {"MORSA",
         {"M Centro", "M Pecho", "M Cuello", "M Cola1", "M Cola2", "M Cola3", "M Cola4"},
         [](ControlModelo3d& c, const float* v) { c.SetFlexiones6(v); }},
        {"COCODRILO",
         {"Bip03 PELVIS", "Bip03 Spine1", "Bip03 Neck", "Bip03 Tail", "Bip03 Tail1", "Bip03 Tail2", "Bip03 Tail3"},
         [](ControlModelo3d& c, const float* v) { c.SetFlexiones6B(v); }},
    };
    for (const Caso& k : kCasos) {
        SCOPED_TRACE(k.palabra);
        const RepresentacionNodos r(k.nodos);
        auto c = Crea(k.palabra, &r);
        GEControlAnimalCola& a = Motor<GEControlAnimalCola>(*c);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(a.nodos[i], i) << i;
        const float seis[6] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
        c->SetFlexion(-0.7f);
        k.flexiona(*c, seis);
        // The other kind's six-value operation is not this one's.
        const float otros[6] = {9, 9, 9, 9, 9, 9};
        c->SetFlexiones6C(otros);
        EXPECT_EQ(a.angulos[0], -0.7f);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(a.angulos[1 + i], seis[i]);
        auto c2 = Recarga(*c, k.palabra, 60);
        ASSERT_NE(c2, nullptr);
        GEControlAnimalCola& b = Motor<GEControlAnimalCola>(*c2);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(b.angulos[i], a.angulos[i]) << i;
            EXPECT_EQ(b.nodos[i], i) << i;
        }
    }
    // The walrus ignores the crocodile's operation and the other way round.
    const RepresentacionNodos vacio({});
    auto morsa = Crea("MORSA", &vacio);
    const float seis[6] = {1, 1, 1, 1, 1, 1};
    morsa->SetFlexiones6B(seis);
    EXPECT_EQ(Motor<GEControlAnimalCola>(*morsa).angulos[1], 0.0f);
}

TEST(ControlModeloAnimales, ElephantAndHorseKeepTheirNodeAndValues)
{
    const RepresentacionNodos r({"cuerpo", "666"});
    for (const char* palabra : {"ELEFANTE", "CABALLO"}) {
        SCOPED_TRACE(palabra);
        auto c = Crea(palabra, &r);
        auto* e = dynamic_cast<ControlModeloNodoFijo<GEControlElefante>*>(c.get());
        auto* h = dynamic_cast<ControlModeloNodoFijo<GEControlCaballo>*>(c.get());
        ASSERT_TRUE(e != nullptr || h != nullptr);
        if (e) {
            e->SetValores(3, -4);
        } else {
            h->SetValores(3, -4);
        }
        auto c2 = Recarga(*c, palabra, 16);
        ASSERT_NE(c2, nullptr);
        EXPECT_NE(c2->GetControlMotor(), nullptr);
        const int32_t* v = e ? dynamic_cast<ControlModeloElefante&>(*c2).GetValores()
                             : dynamic_cast<ControlModeloCaballo&>(*c2).GetValores();
        const int32_t nodo = e ? dynamic_cast<ControlModeloElefante&>(*c2).GetNodo()
                               : dynamic_cast<ControlModeloCaballo&>(*c2).GetNodo();
        EXPECT_EQ(v[0], 3);
        EXPECT_EQ(v[1], -4);
        EXPECT_EQ(nodo, 1);
    }
}
