// Scenery dummies: read with an animator, a world object or neither and a collision volume;
// placed with a cylinder zone that picks, or by a panel; their requests reach the animator or the
// world object; lights, flag names and the save block.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "GraficosFalsos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ServiciosDummy.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "comun/GrabaEnMemoria.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

namespace {

using namespace prueba_graficos;

struct AnimadorFalso {
    std::vector<std::string> llamadas;
    bool activo = true;
    int32_t escenario = -1;
    int32_t inclinacion = -1;
    float params[2] = {};
    Vector3D forzada;
    int32_t estado = 0;
};
AnimadorFalso* Falso(Animador* a) { return reinterpret_cast<AnimadorFalso*>(a); }

// Animators of the class "AnimFalso" (configuration fails for "AnimMalo"), scenarios by sector,
// and a night light.
class ServiciosDummyFalsos : public ServiciosDummy {
public:
    std::map<const PoligonoMapa*, int32_t> escenarios;
    int32_t vivos = 0;
    bool especial = false;
    LuzEnPosicion luz;
    std::vector<Dummy*> iluminados;

    ServiciosDummyFalsos() { PonServiciosDummy(this); }
    ~ServiciosDummyFalsos() override { PonServiciosDummy(nullptr); }

    Animador* CreaAnimador(const char* clase) override
    {
        if (std::string(clase) != "AnimFalso" && std::string(clase) != "AnimMalo") return nullptr;
        ++vivos;
        auto* a = new AnimadorFalso;
        if (std::string(clase) == "AnimMalo") a->estado = -1;
        return reinterpret_cast<Animador*>(a);
    }
    int32_t ConfiguraAnimador(Animador* a, const char* nombre, const NodoDatos*, int32_t escenario) override
    {
        Falso(a)->llamadas.push_back(std::string("Configura ") + nombre + " " + std::to_string(escenario));
        return Falso(a)->estado == -1 ? 1 : 0;
    }
    void SetDuenoAnimador(Animador* a, Bicho*) override { Falso(a)->llamadas.push_back("SetDueno"); }
    void DestruyeAnimador(Animador* a) override
    {
        --vivos;
        delete Falso(a);
    }
    const char* GetNombreClaseAnimador(Animador*) override { return "AnimFalso"; }
    int32_t GrabaCargaAnimador(Animador* a, int32_t d, FlujoGrabaCarga* f) override
    {
        return GrabaCargaValor(d, &Falso(a)->estado, f);
    }
    void SetActivo(Animador* a, bool v) override { Falso(a)->activo = v; }
    void CambiaEscenario(Animador* a, int32_t e) override { Falso(a)->escenario = e; }
    void SetParamsAnim(Animador* a, float r, float h) override
    {
        Falso(a)->params[0] = r;
        Falso(a)->params[1] = h;
    }
    void SetPosicionForzada(Animador* a, const Vector3D& p) override { Falso(a)->forzada = p; }
    void SetInclinacion(Animador* a, int32_t v) override { Falso(a)->inclinacion = v; }
    void SetParamsColocacion(Animador* a, const float* p) override
    {
        Falso(a)->llamadas.push_back("Params " + std::to_string(static_cast<int>(p[6])));
    }
    void QuitaParamsColocacion(Animador* a) override { Falso(a)->llamadas.push_back("QuitaParams"); }
    int32_t PonAnimacion(Animador* a, int32_t v) override
    {
        Falso(a)->llamadas.push_back("Pon " + std::to_string(v));
        return 11;
    }
    int32_t QuitaAnimacion(Animador* a) override
    {
        Falso(a)->llamadas.push_back("Quita");
        return 12;
    }
    int32_t PeticionAnimacion(Animador* a, int32_t p, int32_t v) override
    {
        Falso(a)->llamadas.push_back("Peticion " + std::to_string(p) + " " + std::to_string(v));
        return 13;
    }
    int32_t PonCapaAnimacion(Animador* a, int32_t capa, int32_t v1, int32_t v2) override
    {
        Falso(a)->llamadas.push_back("Capa " + std::to_string(capa) + " " + std::to_string(v1) + " " +
                                     std::to_string(v2));
        return 14;
    }
    int32_t GetNumFramesAnim(Animador*, int32_t a) override { return a * 2; }
    int32_t Actualiza(Animador*, PoligonoMapa*, uint32_t angulo, const Vector3D&, int32_t) override
    {
        return static_cast<int32_t>(angulo) + 1;
    }
    void Ilumina(Animador* a, const LuzEnPosicion& l) override
    {
        Falso(a)->llamadas.push_back(std::string("Ilumina ") + (l.iluminado ? "1" : "0"));
    }
    int32_t GetEscenarioSector(const PoligonoMapa* s) override
    {
        auto it = escenarios.find(s);
        return it != escenarios.end() ? it->second : -1;
    }
    bool IsModoEspecial() override { return especial; }
    LuzEnPosicion GetLuzEnPosicion(const Vector3D&, int32_t) override { return luz; }
    bool AnadeIluminado(Luz*, Dummy* d) override
    {
        iluminados.push_back(d);
        return true;
    }
};

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

constexpr const char* kObjeto = ".ANIMADOR ( Animador2d [ .ANI SOLDADO .VOL ( Cilindro [ .RADIO 5 .ALTURA 20 ] ) ] ) ";
constexpr const char* kVolumen = ".VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 60 ] ) ";

class DummyPrueba : public ::testing::Test {
protected:
    ServiciosFalsos graficos;
    ServiciosDummyFalsos servicios;
    Bicho dueno;
    PoligonoMapa sectorA, sectorB;

    void SetUp() override
    {
        InicializaRegistrosClases();
        graficos.conjuntos["SOLDADO"] = &ConjuntoSoldado();
        dueno.SetNombre("GUARDIA");
        dueno.escenario = 1;
        dueno.posicion = {3, 4, 5};
        dueno.angulo = 77;
        servicios.escenarios[&sectorA] = 0;
        servicios.escenarios[&sectorB] = 2;
    }
    int32_t Lee(Dummy& d, const std::string& claves, Bicho* con)
    {
        Datos datos("[ " + claves + "]");
        return d.Lee(con, datos.Raiz());
    }
};

TEST_F(DummyPrueba, ReadsItsPartsOrFailsWithWhatItMade)
{
    struct Caso {
        const char* que;
        std::string claves;
        bool conDueno;
        int32_t resultado;
        bool animador, objeto, volumen;
    };
    const Caso kCasos[] = {
        {"a world object and a volume", std::string(kObjeto) + kVolumen, true, 0, false, true, true},
        {"an animator", std::string(".ANIMADOR ( AnimFalso [ ] ) ") + kVolumen, true, 0, true, false, true},
        {"no animator still reads the volume", kVolumen, true, 0, false, false, true},
        {"nothing at all", "", true, 0, false, false, false},
        {"no owner", kVolumen, false, 1, false, false, false},
        {"an unknown animator", std::string(".ANIMADOR ( Desconocido [ ] ) ") + kVolumen, true, 1, false, false, false},
        {"an animator that cannot be configured", ".ANIMADOR ( AnimMalo [ ] ) ", true, 1, true, false, false},
        {"an animator without class", ".ANIMADOR ( ) ", true, 1, false, false, false},
        {"a world object of an unknown set", ".ANIMADOR ( Animador2d [ .ANI OTRO .VOL ( Cilindro [ ] ) ] ) ", true, 1,
         false, true, false},
        {"an unknown volume", ".VOLCOLISION ( Desconocido [ .RADIO 1 ] ) ", true, 1, false, false, false},
        {"a volume without configuration", ".VOLCOLISION ( Cilindro ) ", true, 1, false, false, false},
        {"a volume its reader refuses", ".VOLCOLISION ( Cilindro [ .RADIO 1 ] ) ", true, 1, false, false, false},
    };
    for (const Caso& c : kCasos) {
        Dummy d;
        EXPECT_EQ(Lee(d, c.claves, c.conDueno ? &dueno : nullptr), c.resultado) << c.que;
        EXPECT_EQ(d.IsInicializado(), c.resultado == 0) << c.que;
        EXPECT_EQ(d.animador != nullptr, c.animador) << c.que;
        EXPECT_EQ(d.objetoMundo != nullptr, c.objeto) << c.que;
        EXPECT_EQ(d.volumenColision != nullptr, c.volumen) << c.que;
        EXPECT_EQ(d.flags & FL_DUMMY_PINTABLE, 0) << c.que;
        if (c.conDueno) {
            EXPECT_EQ(d.posicion, dueno.posicion) << c.que;
            EXPECT_EQ(d.angulo, 77u) << c.que;
        }
        // A failed read leaves its parts to `DestruyePartes`; `Libera` deletes nothing then.
        d.Libera();
        EXPECT_EQ(d.volumenColision != nullptr, c.volumen && c.resultado != 0) << c.que;
        d.DestruyePartes();
        EXPECT_EQ(servicios.vivos, 0) << c.que;
        EXPECT_TRUE(graficos.vivos.empty()) << c.que;
    }
    Dummy d;
    ASSERT_EQ(Lee(d, ".ANIMADOR ( AnimFalso [ ] ) ", &dueno), 0);
    const std::vector<std::string> esperado = {"Configura GUARDIA 1", "SetDueno"};
    EXPECT_EQ(Falso(d.animador)->llamadas, esperado);
    EXPECT_FALSE(Falso(d.animador)->activo);  // read hidden
}

TEST_F(DummyPrueba, PlacesWithACylinderZoneThatPicks)
{
    Dummy d;
    ASSERT_EQ(Lee(d, std::string(kObjeto) + kVolumen, &dueno), 0);
    d.flags |= FL_DUMMY_SELECCIONABLE;
    const int32_t flags = d.SetPosicion(PosMundo{100, 0, 0, &sectorA}, 0x100);
    EXPECT_EQ(flags, FL_DUMMY_SELECCIONABLE | FL_DUMMY_PINTABLE | FL_DUMMY_VISIBLE);
    EXPECT_EQ(d.posicion, (Vector3D{100, 0, 0}));
    EXPECT_EQ(d.sector, &sectorA);
    EXPECT_TRUE(d.objetoMundo->visible);
    ASSERT_NE(d.zona, nullptr);
    ASSERT_EQ(d.zona->GetTipo(), FORMA_CILINDRO);
    EXPECT_EQ(d.tipoZona, ZONA_DUMMY_CILINDRO);
    auto* cilindro = static_cast<FormaCilindro*>(d.zona);
    EXPECT_EQ(cilindro->radioCilindro, 8.0f);
    EXPECT_EQ(cilindro->alturaCilindro, 60.0f);
    EXPECT_EQ(d.zona->escenario, 0);

    // The zone picks on the screen where the dummy stands, and not beside it.
    GETransformacion vista;
    const float origen[3] = {0, 0, 0};
    vista.Inicializa(0, 0x15555555, origen);
    const PuntoPantalla centro = d.zona->GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(d.zona->ContienePunto(vista, centro, centro));
    EXPECT_TRUE(d.zona->ContienePunto(vista, {100, 0}, centro));
    EXPECT_FALSE(d.zona->ContienePunto(vista, {130, 0}, centro));
    EXPECT_TRUE(d.zona->IsEnRectangulo(vista, {95, -5, 10, 10}, centro));

    // A move to another scenario moves the world object there; the zone follows.
    d.SetPosicion(PosMundo{-50, 0, 0, &sectorB}, 0);
    EXPECT_EQ(d.objetoMundo->escenario, 2);
    EXPECT_EQ(d.zona, cilindro);  // still a cylinder: rebuilt in place
    EXPECT_EQ(d.zona->escenario, 2);
    const PuntoPantalla otro = d.zona->GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(d.zona->ContienePunto(vista, {-50, 0}, otro));
    EXPECT_FALSE(d.zona->ContienePunto(vista, {100, 0}, otro));

    // Without a collision volume there is nothing to size the zone by: refused, nothing moves.
    Dummy sinVolumen;
    ASSERT_EQ(Lee(sinVolumen, kObjeto, &dueno), 0);
    EXPECT_EQ(sinVolumen.SetPosicion(PosMundo{9, 9, 9, &sectorA}, 5), 0);
    EXPECT_EQ(sinVolumen.posicion, dueno.posicion);
    EXPECT_EQ(sinVolumen.zona, nullptr);
    EXPECT_FALSE(sinVolumen.objetoMundo->visible);
}

TEST_F(DummyPrueba, AnimatorPlacementsAndPanels)
{
    Dummy d;
    ASSERT_EQ(Lee(d, std::string(".ANIMADOR ( AnimFalso [ ] ) ") + kVolumen, &dueno), 0);
    AnimadorFalso& a = *Falso(d.animador);
    d.sector = &sectorA;
    d.SetPosicion(PosMundo{1, 2, 3, &sectorB}, 0);
    EXPECT_EQ(a.escenario, 2);
    EXPECT_EQ(a.params[0], 8.0f);
    EXPECT_EQ(a.params[1], 60.0f);
    EXPECT_TRUE(a.activo);
    EXPECT_EQ(a.forzada, (Vector3D{1, 2, 3}));
    EXPECT_EQ(a.inclinacion, 0);
    // Within the same scenario nothing moves between views.
    a.escenario = -9;
    d.SetPosicion(PosMundo{4, 5, 6, &sectorB}, 0);
    EXPECT_EQ(a.escenario, -9);

    ColocacionPanel panel;
    panel.sector = &sectorA;
    panel.posicion = {10, 0, 0};
    panel.conParametros = 1;
    panel.parametros[6] = 7;
    panel.puntoForzado = {11, 0, 0};
    panel.baseA = {0, 0, 0};
    panel.baseB = {6, 8, 0};
    panel.alturaPanel = 40;
    d.ColocaPanel(panel);
    EXPECT_EQ(a.llamadas.back(), "Params 7");
    EXPECT_EQ(a.inclinacion, 1);
    EXPECT_NE(d.flags & FL_DUMMY_ASOMADO_CON_BIAS, 0);
    EXPECT_NE(d.flags & FL_DUMMY_PINTABLE, 0);
    EXPECT_EQ(a.forzada, (Vector3D{11, 0, 0}));
    EXPECT_EQ(a.escenario, 0);
    EXPECT_EQ(a.params[0], 5.0f);  // half the 10 units from A to B
    EXPECT_EQ(a.params[1], ALTURA_PARAMS_PANEL);
    // The dummy gets a panel zone standing between the two base points.
    ASSERT_NE(d.zona, nullptr);
    EXPECT_EQ(d.tipoZona, ZONA_DUMMY_MAMPARA);
    ASSERT_EQ(d.zona->GetTipo(), FORMA_MAMPARA);
    EXPECT_EQ(static_cast<Mampara*>(d.zona)->puntoB[1], 8.0f);
    EXPECT_EQ(static_cast<Mampara*>(d.zona)->alturaPanel, 40.0f);

    panel.oculto = 1;
    panel.conParametros = 0;
    d.ColocaPanel(panel);
    EXPECT_EQ(a.llamadas.back(), "QuitaParams");
    EXPECT_EQ(d.flags & (FL_DUMMY_ASOMADO_CON_BIAS | FL_DUMMY_PINTABLE), 0);
    EXPECT_FALSE(a.activo);

    d.flags |= FL_DUMMY_ASOMADO_CON_BIAS;
    a.inclinacion = 5;
    d.ColocaSinZona(PosMundo{7, 7, 7, nullptr}, 9);
    EXPECT_EQ(d.flags & FL_DUMMY_ASOMADO_CON_BIAS, 0);
    EXPECT_EQ(a.inclinacion, 0);
    EXPECT_EQ(d.sector, nullptr);
    EXPECT_EQ(d.angulo, 9u);
    d.Activa();
    EXPECT_TRUE(a.activo);
    d.Desactiva();
    EXPECT_FALSE(a.activo);
    EXPECT_EQ(d.flags & FL_DUMMY_PINTABLE, 0);
}

TEST_F(DummyPrueba, RequestsReachTheAnimatorOrTheWorldObject)
{
    Dummy conAnimador;
    ASSERT_EQ(Lee(conAnimador, ".ANIMADOR ( AnimFalso [ ] ) ", &dueno), 0);
    AnimadorFalso& a = *Falso(conAnimador.animador);
    a.llamadas.clear();
    EXPECT_EQ(conAnimador.PonAnimacion(4), 11);
    EXPECT_EQ(conAnimador.PonAnimacion(0), 12);
    EXPECT_EQ(conAnimador.PonAnimacionBasica(3, false, 9), 13);
    EXPECT_EQ(conAnimador.PonAnimacionBasica(3, true, 9), 13);
    EXPECT_EQ(conAnimador.PonCapaAnimacion1(2), 14);
    EXPECT_EQ(conAnimador.PonCapaAnimacion2(5), 14);
    const std::vector<std::string> esperado = {"Pon 4",        "Quita",      "Peticion 6 3",
                                               "Peticion 5 9", "Capa 1 2 2", "Capa 2 5 5"};
    EXPECT_EQ(a.llamadas, esperado);
    EXPECT_EQ(conAnimador.GetNumFramesAnim(4), 8);
    conAnimador.angulo = 10;
    EXPECT_EQ(conAnimador.Actualiza(), 11);

    // A world object: every animator request answers its neutral value, the player goes to it.
    Dummy conObjeto;
    ASSERT_EQ(Lee(conObjeto, kObjeto, &dueno), 0);
    EXPECT_EQ(conObjeto.PonAnimacion(4), 0);
    EXPECT_EQ(conObjeto.PonAnimacionPorNombre("ANDA"), 0);
    EXPECT_EQ(conObjeto.PonAnimacionAvance(-1.0f, 1.0f), 0);
    EXPECT_EQ(conObjeto.QuitaAnimacionAvance(5), 5);
    EXPECT_EQ(conObjeto.GetNumFramesAnim(1), -1);
    EXPECT_EQ(conObjeto.ActivaEstadoGrafico(), 0);
    EXPECT_EQ(conObjeto.IsReproductorActivo(), 1);
    auto* r = static_cast<ReproductorFalso*>(conObjeto.objetoMundo->GetReproductor());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(conObjeto.ReproduceAnim(6), 7);
    EXPECT_EQ(r->ultimo, 6);
    conObjeto.SetParamsReproductor(1, 2, 3);
    EXPECT_EQ(r->params[1], 2);
    conObjeto.posicion = {4, 4, 4};
    conObjeto.angulo = 30;
    conObjeto.desfaseAngulo = 2;
    conObjeto.ActualizaGrafico();
    EXPECT_EQ(conObjeto.objetoMundo->posicion, (Vector3D{4, 4, 4}));
    EXPECT_EQ(conObjeto.objetoMundo->angulo, 32);
    EXPECT_EQ(conObjeto.Actualiza(), 32);

    Dummy vacio;
    EXPECT_EQ(vacio.CreaReproductor(), 0);
    EXPECT_EQ(vacio.ReproduceAnim(1), 0);
    EXPECT_EQ(vacio.QuitaAnimacionAvance(-3), -3);
    vacio.SetPosicionForzada({1, 1, 1});
    vacio.PonGiro(1, 2);
}

TEST_F(DummyPrueba, LightOnlyInTheSpecialMode)
{
    Dummy d;
    ASSERT_EQ(Lee(d, ".ANIMADOR ( AnimFalso [ ] ) ", &dueno), 0);
    servicios.luz.iluminado = true;
    servicios.luz.luz = reinterpret_cast<Luz*>(&servicios);
    d.ActualizaLuz();
    EXPECT_EQ(d.flags & FL_DUMMY_ILUMINADO, 0);
    servicios.especial = true;
    d.ActualizaLuz();
    EXPECT_NE(d.flags & FL_DUMMY_ILUMINADO, 0);
    ASSERT_EQ(servicios.iluminados.size(), 1u);
    EXPECT_EQ(servicios.iluminados[0], &d);
    EXPECT_EQ(Falso(d.animador)->llamadas.back(), "Ilumina 1");
    servicios.luz.iluminado = false;
    d.ActualizaLuz();
    EXPECT_EQ(d.flags & FL_DUMMY_ILUMINADO, 0);
    EXPECT_EQ(Falso(d.animador)->llamadas.back(), "Ilumina 0");
}

TEST(DummyFlags, NamesInTheTableOrder)
{
    Dummy d;
    char texto[256];
    d.flags = 0x7F;
    const int32_t n = d.DescribeFlags(texto, sizeof(texto));
    EXPECT_STREQ(texto, "FL_DUMMY_ACTIVO\nFL_DUMMY_INSERTANDO_MUNDO\nFL_DUMMY_PINTABLE\nFL_DUMMY_VISIBLE\n"
                        "FL_DUMMY_ILUMINADO\nFL_DUMMY_SELECCIONABLE\nFL_DUMMY_ASOMADO_CON_BIAS\n");
    EXPECT_EQ(n, static_cast<int32_t>(std::strlen(texto)));
    d.flags = FL_DUMMY_VISIBLE | 0x100;
    d.DescribeFlags(texto, 255);
    EXPECT_STREQ(texto, "FL_DUMMY_VISIBLE\n");
    d.flags = 0x7F;
    char corto[10];
    EXPECT_EQ(d.DescribeFlags(corto, sizeof(corto)), 9);
    EXPECT_STREQ(corto, "FL_DUMMY_");
    d.flags = 0;
    EXPECT_EQ(d.DescribeFlags(texto, sizeof(texto)), 0);
    EXPECT_STREQ(texto, "");
    EXPECT_EQ(d.DescribeFlags(texto, 0), 0);
}

std::vector<uint8_t> Graba(Dummy& d)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); });
}

int32_t Carga(Dummy& d, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); }, bytes);
}

TEST_F(DummyPrueba, SavesAndReloadsToTheSameBytes)
{
    for (const std::string& animador : {std::string(kObjeto), std::string(".ANIMADOR ( AnimFalso [ ] ) ")}) {
        Dummy d;
        ASSERT_EQ(Lee(d, animador + kVolumen, &dueno), 0);
        d.SetPosicion(PosMundo{20, 30, 40, nullptr}, 0x2000);
        d.desfaseAngulo = 3;
        d.flags |= FL_DUMMY_ASOMADO_CON_BIAS;
        if (d.animador != nullptr) Falso(d.animador)->estado = 99;
        const std::vector<uint8_t> bytes = Graba(d);

        Dummy copia;
        ASSERT_EQ(Carga(copia, bytes), 0) << animador;
        EXPECT_TRUE(copia.IsInicializado());
        EXPECT_EQ(copia.posicion, (Vector3D{20, 30, 40}));
        EXPECT_EQ(copia.angulo, 0x2000u);
        EXPECT_EQ(copia.desfaseAngulo, 3u);
        ASSERT_NE(copia.zona, nullptr);
        EXPECT_EQ(static_cast<FormaCilindro*>(copia.zona)->radioCilindro, 8.0f);
        ASSERT_NE(copia.volumenColision, nullptr);
        EXPECT_EQ(copia.volumenColision->GetAltura(), 60.0f);
        EXPECT_EQ(copia.objetoMundo != nullptr, d.objetoMundo != nullptr);
        if (copia.animador != nullptr) {
            EXPECT_EQ(Falso(copia.animador)->estado, 99);
            EXPECT_EQ(Falso(copia.animador)->inclinacion, 1);  // the leaning state comes back
        }
        EXPECT_EQ(Graba(copia), bytes) << animador;

        // Every cut is refused and leaves nothing behind.
        const size_t graficosAntes = graficos.vivos.size();
        const int32_t animadoresAntes = servicios.vivos;
        for (size_t n = 1; n < bytes.size(); ++n) {
            Dummy cortado;
            EXPECT_EQ(Carga(cortado, std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), 1) << n;
            EXPECT_FALSE(cortado.IsInicializado()) << n;
            EXPECT_EQ(cortado.zona, nullptr) << n;
            EXPECT_EQ(graficos.vivos.size(), graficosAntes) << n;
            EXPECT_EQ(servicios.vivos, animadoresAntes) << n;
        }
    }
    // A dummy never read saves one byte and loads back empty.
    Dummy vacio;
    const std::vector<uint8_t> uno = Graba(vacio);
    ASSERT_EQ(uno.size(), 1u);
    Dummy otro;
    EXPECT_EQ(Carga(otro, uno), 0);
    EXPECT_FALSE(otro.IsInicializado());
}

}  // namespace
