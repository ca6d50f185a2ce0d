// The pose controllers by keyword, bound to a model's nodes by the names its kind of model uses.
#include "EngineGrafico/Animacion/GEFabricaControles.h"

#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "EngineGrafico/Animacion/GEControlTanqueVariantes.h"
#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Animacion/ModelosPrueba.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A model whose nodes carry the given names after a first node "Otro", all under it.
struct ModeloNombres {
    GEDatosAnimacion3d datos;
    int32_t error = 0;

    explicit ModeloNombres(const std::vector<std::string>& nombres)
    {
        demo::ModeloLDMB m = prueba::ModeloSimple({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m.nodos[0].nombre = "Otro";
        for (const std::string& n : nombres) {
            demo::NodoLDMB nodo;
            nodo.nombre = n;
            nodo.padre = 0;
            m.nodos.push_back(nodo);
            m.piezas[0].rangos.push_back({3, 3});
        }
        error = prueba::Carga(datos, m, 1040);
    }
    const GEEsqueleto& Modelo() const { return *datos.GetMalla()->GetModelo(); }
    int32_t Nodo(const char* nombre) const { return Modelo().BuscaNodo(nombre); }
};

std::vector<std::string> Numerados(const char* base, int32_t desde, int32_t hasta)
{
    std::vector<std::string> v;
    char nombre[40];
    for (int32_t i = desde; i <= hasta; ++i) {
        std::snprintf(nombre, sizeof nombre, base, i);
        v.push_back(nombre);
    }
    return v;
}

std::vector<std::string> Une(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Tractoras()
{
    return Une({"tractora_izq01", "tractora_drh01", "tractora_izq02", "tractora_drh02"},
               Une(Numerados("rueda_izq%02d", 1, 6), Numerados("rueda_drh%02d", 1, 6)));
}

}  // namespace

TEST(GEFabricaControlesTest, CadaPalabraEnlazaLosNombresDeSuModelo)
{
    const std::vector<std::string> tanque = {"Dummy01",     "carroceria",    "torreta",      "cannon_base",
                                             "cannon_tubo", "trampilla_izd", "trampilla_drh"};
    const struct {
        const char* palabra;
        std::vector<std::string> nombres;
    } casos[] = {
        {"WILLIS", {"CARROCERIA", "RuedaBL", "RuedaBR", "RuedaFR", "RuedaFL"}},
        {"L3000",
         {"LP_MERCEDES_L3000", "RUEDA_TRASERA_IZDA", "RUEDA_TRASERA_DCHA", "RUEDA_DELANTERA_DCHA",
          "RUEDA_DELANTERA_IZDA"}},
        {"CAMION_JAPO", Une({"CAMION JAP"}, Numerados("CAMION JAP R%d", 1, 6))},
        {"PANZER3", Une(tanque, Tractoras())},
        {"TIGER", Une({"Dummy01", "carroceria", "torreta", "cannon_base", "cannon_tubo", "trampilla"}, Tractoras())},
        {"TANKE97",
         Une({"Dummy01", "carroceria", "torreta", "cannon_tubo", "trampilla_izd", "trampilla_drh"}, Tractoras())},
        {"T18", Une({"Dummy01", "carroceria", "torreta", "cannon_base", "cannon_tubo", "trampilla"}, Tractoras())},
        {"ANFIBIO", Une({"Dummy central", "carroceria", "trampilla_izq", "trampilla_drh"}, Tractoras())},
        {"SDK", Une({"SDK", "torreta", "escotilla_torreta", "escotilla_trasera_izq", "escotilla_trasera_dch"},
                    Une(Numerados("rueda_izq%02d", 1, 4), Numerados("rueda_dch%02d", 1, 4)))},
        {"PATRULLERA", {"Casco", "Torreta", "Fogonazo1", "Fogonazo2"}},
        {"BARCAZA", {"Root"}},
        {"LANCHA_MOTORA", {"LANCHA"}},
        {"ZODIAK", {"RAIZ"}},
        {"AVION_CAZA", {"LANCHA"}},
        {"FOCO", {"FOCO"}},
        {"ASCENSOR", {"ASCENSOR", "PUERTA_IZ", "PUERTA_DER"}},
        {"TIBURON", {"Bone tibu", "Bone Cabeza tibu", "Bone Dorsal tibu", "Bone Antecola tibu", "Bone Cola tibu"}},
        {"MORSA", {"M Centro", "M Pecho", "M Cuello", "M Cola1", "M Cola2", "M Cola3", "M Cola4"}},
        {"COCODRILO",
         {"Bip03 PELVIS", "Bip03 Spine1", "Bip03 Neck", "Bip03 Tail", "Bip03 Tail1", "Bip03 Tail2", "Bip03 Tail3"}},
        {"ELEFANTE", {}},
        {"CABALLO", {}},
    };
    ASSERT_EQ(std::size(casos), size_t(NUM_CONTROLES_MOTOR));
    const ModeloNombres vacio({"nada"});
    ASSERT_EQ(vacio.error, 0);
    for (int32_t i = 0; i < NUM_CONTROLES_MOTOR; ++i) {
        const auto& c = casos[i];
        EXPECT_STREQ(GetPalabraControlMotor(i), c.palabra);
        const ModeloNombres modelo(c.nombres);
        ASSERT_EQ(modelo.error, 0) << c.palabra;
        auto control = CreaControlMotor(c.palabra, nullptr);
        ASSERT_NE(control, nullptr) << c.palabra;
        EXPECT_EQ(control->EnlazaNodos(modelo.Modelo()), 0) << c.palabra;
        // On a model without those names every slot is left empty and counted.
        EXPECT_EQ(control->EnlazaNodos(vacio.Modelo()), int32_t(c.nombres.size())) << c.palabra;
        for (uint32_t nodo = 0; nodo < 4; ++nodo) EXPECT_FALSE(control->IsNodoControlado(nodo)) << c.palabra;
    }
    EXPECT_EQ(GetPalabraControlMotor(NUM_CONTROLES_MOTOR), nullptr);
    EXPECT_EQ(GetPalabraControlMotor(-1), nullptr);
    EXPECT_EQ(CreaControlMotor("willis", nullptr), nullptr);  // keywords are exact
    EXPECT_EQ(CreaControlMotor("SOLDADO", nullptr), nullptr);
    EXPECT_EQ(CreaControlMotor(nullptr, nullptr), nullptr);
}

TEST(GEFabricaControlesTest, ElJeepEnlazadoGiraSoloSusRuedasDelanteras)
{
    // Names in another order than the slots: the slots follow the names.
    const ModeloNombres modelo({"RuedaFL", "RuedaFR", "CARROCERIA", "RuedaBR", "RuedaBL"});
    ASSERT_EQ(modelo.error, 0);
    auto control = CreaControlMotor("WILLIS", &modelo.Modelo());
    auto* jeep = dynamic_cast<GEControlWillis*>(control.get());
    ASSERT_NE(jeep, nullptr);
    EXPECT_EQ(jeep->nodoCarroceria, modelo.Nodo("CARROCERIA"));
    jeep->direccion = 0.3f;
    EXPECT_TRUE(jeep->IsNodoControlado(uint32_t(modelo.Nodo("RuedaFL"))));
    EXPECT_TRUE(jeep->IsNodoControlado(uint32_t(modelo.Nodo("RuedaFR"))));
    EXPECT_FALSE(jeep->IsNodoControlado(uint32_t(modelo.Nodo("RuedaBL"))));
    EXPECT_FALSE(jeep->IsNodoControlado(uint32_t(modelo.Nodo("RuedaBR"))));
    EXPECT_FALSE(jeep->IsNodoControlado(uint32_t(modelo.Nodo("CARROCERIA"))));
}

TEST(GEFabricaControlesTest, LasVariantesDeOrugaDejanVaciosLosNodosQueNoTienen)
{
    // One model with every tracked name: each kind takes only its own.
    const ModeloNombres modelo(Une({"Dummy01", "Dummy central", "carroceria", "torreta", "cannon_base", "cannon_tubo",
                                    "trampilla", "trampilla_izd", "trampilla_izq", "trampilla_drh"},
                                   Tractoras()));
    ASSERT_EQ(modelo.error, 0);
    auto tigre = CreaControlMotor("TIGER", &modelo.Modelo());
    const auto* b = dynamic_cast<const GEControlTanqueB*>(tigre.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->trampilla, modelo.Nodo("trampilla"));
    EXPECT_EQ(b->trampillaIzq, -1);
    EXPECT_EQ(b->trampillaDer, -1);
    EXPECT_EQ(b->ruedas[6], modelo.Nodo("rueda_drh01"));
    EXPECT_EQ(b->ruedas[5], modelo.Nodo("rueda_izq06"));

    auto tubo = CreaControlMotor("TANKE97", &modelo.Modelo());
    const auto* t = dynamic_cast<const GEControlTanqueTubo*>(tubo.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->canonBase, -1);
    EXPECT_EQ(t->canonTubo, modelo.Nodo("cannon_tubo"));

    auto anfibio = CreaControlMotor("ANFIBIO", &modelo.Modelo());
    const auto* o = dynamic_cast<const GEControlOruga*>(anfibio.get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->raiz, modelo.Nodo("Dummy central"));
    EXPECT_EQ(o->trampillaIzq, modelo.Nodo("trampilla_izq"));
    EXPECT_EQ(o->torreta, -1);
    EXPECT_EQ(o->canonBase, -1);
    EXPECT_EQ(o->canonTubo, -1);
    EXPECT_TRUE(o->TieneDesplazamientos());

    auto t18 = CreaControlMotor("T18", &modelo.Modelo());
    EXPECT_FALSE(t18->TieneDesplazamientos());
}

TEST(GEFabricaControlesTest, LaMorsaEnlazaSusSieteNodosEnOrden)
{
    const std::vector<std::string> nombres = {"M Cola4",  "M Cola3", "M Cola2", "M Cola1",
                                              "M Cuello", "M Pecho", "M Centro"};
    const ModeloNombres modelo(nombres);
    ASSERT_EQ(modelo.error, 0);
    auto control = CreaControlMotor("MORSA", &modelo.Modelo());
    const auto* morsa = dynamic_cast<const GEControlAnimalCola*>(control.get());
    ASSERT_NE(morsa, nullptr);
    for (int32_t i = 0; i < GEControlAnimalCola::kNumNodos; ++i)
        EXPECT_EQ(morsa->nodos[i], modelo.Nodo(nombres[size_t(6 - i)].c_str())) << i;
}
