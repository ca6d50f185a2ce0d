#include "Juego/Mapa/Cable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "data/FicheroDatos.h"

namespace {

class MundoCables : public ServiciosFachada, public ServiciosCable {
public:
    MundoCables()
    {
        SetServiciosFachada(this);
        PonServiciosCable(this);
    }
    ~MundoCables() override
    {
        SetServiciosFachada(nullptr);
        PonServiciosCable(nullptr);
    }
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "EXTERIOR" ? 0 : -1; }
    Bicho* BuscaBicho(const char* n, bool) override
    {
        auto it = bichos.find(n);
        return it != bichos.end() ? it->second : nullptr;
    }
    Cable* BuscaCable(const char* n) override
    {
        auto it = cables.find(n);
        return it != cables.end() ? it->second : nullptr;
    }
    bool PuedeColgarse(Bicho* b) override { return b != sinMotor; }

    std::map<std::string, Bicho*> bichos;
    std::map<std::string, Cable*> cables;
    Bicho* sinMotor = nullptr;
};

class ComporCuentaImpactos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { impactos += codigo == EVENTO_IMPACTO ? 1 : 0; }
    int impactos = 0;
};

// Reads a cable from its text: nodes "( x y z altura )" and the keys given.
int32_t LeeCable(Cable& c, const std::vector<std::array<float, 4>>& nodos, const std::string& claves,
                 const std::string& escena = "EXTERIOR", const std::string& token = "Cuerda1")
{
    std::string texto = "[ .TOKEN " + token + " .ESC " + escena + " " + claves + " .NODOS (";
    for (const auto& n : nodos) {
        texto += " [ .POS ( " + std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]) +
                 " ) .ALTURA " + std::to_string(n[3]) + " ]";
    }
    texto += " ) ]";
    FicheroDatosTexto fichero;
    EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
    return c.Lee(fichero.GetRaiz());
}

float AlturaEn(const Cable& c, float x, bool bajado = false)
{
    Vector3D p{x, 0, 0};
    c.GetAltura(p, bajado);
    return p.z;
}

class Cables : public ::testing::Test {
protected:
    MundoCables mundo;
};

TEST_F(Cables, SagExamples)
{
    // A three-node cable ignores its elasticity: straight interpolation between node tops.
    Cable tres;
    ASSERT_EQ(LeeCable(tres, {{0, 0, 0, 100}, {100, 0, 0, 100}, {200, 0, 20, 100}}, ".ELASTICIDAD 40"), 0);
    EXPECT_FLOAT_EQ(tres.elasticidad, 0.0f);
    EXPECT_FLOAT_EQ(AlturaEn(tres, 50), 100.0f);
    EXPECT_FLOAT_EQ(AlturaEn(tres, 150), 110.0f);
    EXPECT_FLOAT_EQ(AlturaEn(tres, 150, true), 60.0f);

    // An elastic two-node cable with nobody on it sags by E/2 at its middle.
    Cable elastica;
    ASSERT_EQ(LeeCable(elastica, {{0, 0, 0, 100}, {200, 0, 0, 100}}, ".ELASTICIDAD 40"), 0);
    EXPECT_FLOAT_EQ(elastica.elasticidad, 40.0f);
    EXPECT_FLOAT_EQ(AlturaEn(elastica, 100), 100.0f - 20.0f);
    EXPECT_FLOAT_EQ(AlturaEn(elastica, 0), 100.0f);

    // With one bicho at its middle the sag is E and the middle lies E below the mean node top.
    Bicho b;
    b.PonPosicion({100, 0, 0});
    elastica.AnadeBicho(&b);
    elastica.Actualiza();
    EXPECT_FLOAT_EQ(elastica.flecha, 40.0f);
    EXPECT_FLOAT_EQ(AlturaEn(elastica, 100), 100.0f - 40.0f);
    // A bicho at a quarter sags the cable by 0.75 E.
    b.PonPosicion({50, 0, 0});
    elastica.Actualiza();
    EXPECT_FLOAT_EQ(elastica.flecha, 30.0f);
    // It leaves: no sag from the bichos any more.
    EXPECT_TRUE(elastica.QuitaBicho(&b));
    elastica.Actualiza();
    EXPECT_FLOAT_EQ(elastica.flecha, 0.0f);
}

TEST_F(Cables, SegmentOfAPoint)
{
    Cable c;
    ASSERT_EQ(LeeCable(c, {{0, 0, 0, 0}, {100, 0, 0, 0}, {200, 0, 0, 0}, {300, 0, 0, 0}}, ""), 0);
    struct Caso {
        float x;
        int32_t tramo;
    };
    for (const Caso& k :
         {Caso{0, 0}, Caso{-50, 0}, Caso{50, 0}, Caso{100, 0}, Caso{150, 1}, Caso{250, 2}, Caso{900, 2}}) {
        EXPECT_EQ(c.GetTramo({k.x, 0, 0}), k.tramo) << k.x;
    }
}

TEST_F(Cables, SparkSlotsByLength)
{
    for (const auto& [largo, chispas] :
         {std::pair{40.0f, 1}, std::pair{100.0f, 2}, std::pair{10.0f, 1}, std::pair{460.0f, 10}}) {
        Cable c;
        ASSERT_EQ(LeeCable(c, {{0, 0, 0, 0}, {largo, 0, 0, 0}}, ""), 0);
        EXPECT_EQ(c.GetNumChispas(), chispas) << largo;
        EXPECT_GE(c.ticksChispa, 5);
        EXPECT_LE(c.ticksChispa, 25);
    }
}

TEST_F(Cables, ReadingFailures)
{
    Cable c;
    EXPECT_NE(LeeCable(c, {{0, 0, 0, 0}}, ""), 0);
    EXPECT_EQ(c.configurado, 0);
    // A cable naming a scenario the world does not have fails its read cleanly.
    EXPECT_NE(LeeCable(c, {{0, 0, 0, 0}, {10, 0, 0, 0}}, "", "NINGUNO"), 0);
    EXPECT_EQ(c.configurado, 0);
    EXPECT_TRUE(c.nodos.empty());
    // Two nodes at the same place, first or further along, would be divided by: refused, and the
    // message names the cable and the segment.
    struct Caso {
        std::vector<std::array<float, 4>> nodos;
        const char* nombre;
        const char* tramo;
    } casos[] = {
        {{{5, 5, 0, 10}, {5, 5, 40, 10}}, "Corto", "node 0"},
        {{{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 0, 30, 0}, {20, 0, 0, 0}}, "Quebrado", "node 1"},
    };
    for (const Caso& k : casos) {
        Cable d;
        EXPECT_NE(LeeCable(d, k.nodos, "", "EXTERIOR", k.nombre), 0) << k.nombre;
        EXPECT_EQ(d.configurado, 0) << k.nombre;
        EXPECT_EQ(d.numNodos, 0) << k.nombre;
        const std::string error = GetErrorCable();
        EXPECT_NE(error.find(k.nombre), std::string::npos) << error;
        EXPECT_NE(error.find(k.tramo), std::string::npos) << error;
        Vector3D p{5, 5, 7};
        d.GetAltura(p, false);
        EXPECT_EQ(p.z, 7.0f) << "a refused cable answers no height";
    }
}

TEST_F(Cables, ElectrifyingHurtsEveryoneOnAnElectrifiableCable)
{
    Bicho b;
    ComporCuentaImpactos compor;
    b.PonCompor(&compor);
    Cable c;
    ASSERT_EQ(LeeCable(c, {{0, 0, 0, 0}, {100, 0, 0, 0}}, ""), 0);
    c.AnadeBicho(&b);
    c.Electrifica();
    EXPECT_EQ(c.electrificado, 0);
    EXPECT_EQ(compor.impactos, 0);
    Cable e;
    ASSERT_EQ(LeeCable(e, {{0, 0, 0, 0}, {100, 0, 0, 0}}, ".ELECTRIFICABLE 1"), 0);
    e.AnadeBicho(&b);
    e.Electrifica();
    EXPECT_EQ(e.electrificado, 1);
    EXPECT_EQ(compor.impactos, 1);
    // Hanging on an electrified cable hurts at once; a bicho that may not hang is not added.
    Bicho otro;
    otro.PonCompor(&compor);
    e.AnadeBicho(&otro);
    EXPECT_EQ(compor.impactos, 2);
    Bicho quieto;
    mundo.sinMotor = &quieto;
    e.AnadeBicho(&quieto);
    EXPECT_EQ(e.GetBichos().size(), 2u);
    otro.SueltaCompor();
    b.SueltaCompor();
}

TEST_F(Cables, LinksAndSaveRoundTrip)
{
    Bicho ventana, colgado;
    ventana.SetNombre("Ventana1");
    colgado.SetNombre("Colgado");
    mundo.bichos["Ventana1"] = &ventana;
    mundo.bichos["Colgado"] = &colgado;
    Cable otro;
    ASSERT_EQ(LeeCable(otro, {{300, 0, 0, 0}, {200, 0, 0, 0}}, "", "EXTERIOR", "Otro"), 0);
    mundo.cables["Otro"] = &otro;
    Cable c;
    ASSERT_EQ(LeeCable(c, {{0, 0, 0, 50}, {200, 0, 0, 50}}, ".VENTANAINICIO Ventana1 .CABLE_FIN Otro .ELASTICIDAD 8"),
              0);
    c.Enlaza();
    EXPECT_EQ(c.ventanaInicio, &ventana);
    EXPECT_EQ(c.cableFin, &otro);
    // The other cable meets this one's last node with its last node: joined not by its first.
    EXPECT_EQ(c.finUnidoPorPrimero, 0);
    c.AnadeBicho(&colgado);

    // The hanging point next to the start window: 12 units along the cable, 50 below it.
    ventana.PonPosicion({0, 0, 0});
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(c.GetExtremo(&ventana, punto, poligono));
    EXPECT_FLOAT_EQ(punto.x, 12.0f);
    EXPECT_FLOAT_EQ(punto.y, 0.0f);
    Vector3D arriba{12.0f, 0.0f, 0.0f};
    c.GetAltura(arriba, false);
    EXPECT_FLOAT_EQ(punto.z, arriba.z - 50.0f);
    EXPECT_FALSE(c.GetExtremo(&colgado, punto, poligono));

    const auto grabado = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
    Cable leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, grabado, &todo), 0);
    EXPECT_TRUE(todo);
    leido.EnlazaYCreaGraficos();
    EXPECT_STREQ(leido.GetToken(), "Cuerda1");
    EXPECT_EQ(leido.numNodos, 2);
    EXPECT_FLOAT_EQ(leido.elasticidad, 8.0f);
    EXPECT_FLOAT_EQ(leido.nodos[1].x, 200.0f);
    EXPECT_EQ(leido.ventanaInicio, &ventana);
    EXPECT_EQ(leido.GetBichos(), std::vector<Bicho*>{&colgado});
    const auto regrabado = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); });
    ASSERT_EQ(regrabado.size(), grabado.size());
    for (size_t i = 0; i < grabado.size(); ++i) {
        EXPECT_EQ(regrabado[i], grabado[i]) << i;
    }

    // Cut short anywhere, a load fails and leaves the cable unconfigured.
    for (size_t corto = 0; corto < grabado.size(); ++corto) {
        std::vector<uint8_t> parte(grabado.begin(), grabado.begin() + static_cast<std::ptrdiff_t>(corto));
        Cable x;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return x.Serializa(d, f); }, parte), 0) << corto;
        EXPECT_EQ(x.configurado, 0);
    }
    // An unconfigured cable saves one byte.
    Cable vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.Serializa(d, f); }).size(), 1u);
}

}  // namespace
