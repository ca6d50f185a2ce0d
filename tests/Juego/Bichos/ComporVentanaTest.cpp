// The window behaviour on its own: what it reads from its node, the record it publishes, the two
// sides opening and closing together, how long users and the grenadiers' interest keep it ticking,
// and its save record.
#include "Juego/Bichos/ComporVentana.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

struct Leida {
    FicheroDatosTexto fichero;
    ComporVentana compor;
    int32_t resultado = 1;
    explicit Leida(const std::string& texto)
    {
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

TEST(ComporVentana, ReadsWhatItsKeysAllow)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        uint16_t banderas;
        uint8_t colarse, soloCanijos, inicioSalto, conMarco, pintaDummy, escala, clonar;
    };
    const Caso casos[] = {
        {"nothing given", "[ .X 0 ]", 0, 0, 0, 0, 0, 1, 1, 0},
        // Without "PASA", what only passing allows is ignored.
        {"no passing", "[ .MIRA 1 .COLARSE 1 .SOLO_CANIJOS 1 .SALTA 1 .XYZ_EMPIEZA_SALTO ( 1 2 3 ) ]",
         BANDERA_VENTANA_MIRA, 0, 0, 0, 0, 1, 1, 0},
        {"passing", "[ .PASA 1 .COLARSE 1 .SOLO_CANIJOS 1 .SALTA 1 .XYZ_EMPIEZA_SALTO ( 1 2 3 ) ]",
         BANDERA_VENTANA_PASA | BANDERA_VENTANA_SALTA, 1, 1, 1, 0, 1, 1, 0},
        {"passing, no jump", "[ .PASA 1 .XYZ_EMPIEZA_SALTO ( 1 2 3 ) ]", BANDERA_VENTANA_PASA, 0, 0, 0, 0, 1, 1, 0},
        {"floor, no dummies, no dummy, no ladder",
         "[ .TIENE_SUELO 1 .NO_DIBUJA_DUMMYS 1 .SIN_DUMMY 1 .PUEDE_DESENROLLAR_ESCALA 0 ]",
         BANDERA_VENTANA_TIENE_SUELO | BANDERA_VENTANA_SIN_DUMMYS, 0, 0, 0, 0, 0, 0, 0},
        // A frame needs its three keys.
        {"whole frame", "[ .MARCO_VENTANA [ .MARCO_P1 ( 1 2 3 ) .MARCO_P2 ( 4 5 6 ) .ALTURA_MARCO 40 ] ]", 0, 0, 0, 0,
         1, 1, 1, 0},
        {"frame without height", "[ .MARCO_VENTANA [ .MARCO_P1 ( 1 2 3 ) .MARCO_P2 ( 4 5 6 ) ] ]", 0, 0, 0, 0, 0, 1, 1,
         0},
        {"clone", "[ .CLONAR 1 .SE_PUEDE_MIRAR_DESDE_CLON 1 ]", 0, 0, 0, 0, 0, 1, 1, 1},
    };
    for (const Caso& c : casos) {
        Leida l(c.texto);
        ASSERT_EQ(l.resultado, 0) << c.nombre;
        const DatosVentana& d = l.compor.datos;
        EXPECT_EQ(d.banderas, c.banderas) << c.nombre;
        EXPECT_EQ(d.colarse, c.colarse) << c.nombre;
        EXPECT_EQ(d.soloCanijos, c.soloCanijos) << c.nombre;
        EXPECT_EQ(d.inicioSaltoDado, c.inicioSalto) << c.nombre;
        EXPECT_EQ(d.conMarco, c.conMarco) << c.nombre;
        EXPECT_EQ(d.pintaDummy, c.pintaDummy) << c.nombre;
        EXPECT_EQ(d.puedeDesenrollarEscala, c.escala) << c.nombre;
        EXPECT_EQ(l.compor.clonar, c.clonar) << c.nombre;
        EXPECT_EQ(d.esVentana, 1) << c.nombre;
        EXPECT_EQ(d.idFachada, -1) << c.nombre;
        EXPECT_EQ(l.compor.duracionInteres, 20) << c.nombre;
    }
    Leida angulos("[ .POS [ .XYZ ( 10 20 30 ) ] .ANGULO 90 .MEJOR_ANGULO 180 .MEJOR_ANGULO_FORZADO 1 ]");
    EXPECT_EQ(angulos.compor.datos.salidaDada, 1);
    EXPECT_FLOAT_EQ(angulos.compor.datos.salida.y, 20.0f);
    EXPECT_EQ(angulos.compor.datos.angulo, 0x40000000u);
    EXPECT_EQ(angulos.compor.datos.mejorAngulo, 0x80000000u);
    EXPECT_EQ(angulos.compor.datos.mejorAnguloForzado, 1);
    // The jump lands at the exit unless told otherwise.
    EXPECT_FLOAT_EQ(angulos.compor.datos.puntoSalto.z, 30.0f);
}

TEST(ComporVentana, PublishesItsRecordAndItsMasksWhileBound)
{
    Leida l("[ .MIRA 1 .PASA 1 .SALTA 1 ]");
    Bicho ventana;
    ASSERT_EQ(l.compor.SetDueno(&ventana), 0);
    EXPECT_EQ(ventana.GetTipoCompor(), TIPO_COMPOR_VENTANA);
    EXPECT_EQ(DatosDeVentana(&ventana), &l.compor.datos);
    EXPECT_EQ(l.compor.datos.dueno, &ventana);
    EXPECT_EQ(ventana.GetEstado(PALABRA_COMPOR_2), 0x10u | 0x8u | 0x20u);
    l.compor.QuitaDueno();
    EXPECT_EQ(ventana.GetTipoCompor(), 0);
    EXPECT_EQ(DatosDeVentana(&ventana), nullptr);
    EXPECT_EQ(ventana.GetEstado(PALABRA_COMPOR_2), 0u);
    Bicho otro;
    EXPECT_EQ(DatosDeVentana(&otro), nullptr);
}

// Two bound sides linked to each other: they open together and close together.
TEST(ComporVentana, BothSidesOpenAndCloseTogether)
{
    Bicho a, b;
    ComporVentana va, vb;
    ASSERT_EQ(va.InicializaDefecto(), 0);
    ASSERT_EQ(vb.InicializaDefecto(), 0);
    va.SetDueno(&a);
    vb.SetDueno(&b);
    va.RecibeEvento(ComporVentana::EVENTO_ENLAZA, &b);
    vb.RecibeEvento(ComporVentana::EVENTO_ENLAZA, &a);
    DatosVentana& da = va.datos;
    DatosVentana& db = vb.datos;
    EXPECT_FALSE(da.IsAbierta());
    db.Abre();
    EXPECT_EQ(da.abierta, 1);
    EXPECT_TRUE(da.IsAbierta());
    // Open already: opening from the other side changes nothing; closing closes both.
    da.abierta = 0;
    da.Abre();
    EXPECT_EQ(da.abierta, 0);
    da.Cierra();
    EXPECT_EQ(db.abierta, 0);
    EXPECT_FALSE(db.IsAbierta());
    // A hold counts as open; event 78 lets go of it on both sides.
    db.segundaFlag = 1;
    EXPECT_TRUE(da.IsAbierta());
    da.Abre();
    EXPECT_EQ(da.abierta, 0);
    va.RecibeEvento(ComporVentana::EVENTO_SUELTA_RETENCION, nullptr);
    EXPECT_EQ(db.segundaFlag, 0);
    EXPECT_FALSE(da.IsAbierta());
    da.Cierra();  // neither open nor held: nothing to do
    EXPECT_EQ(da.abierta, 0);
}

TEST(ComporVentana, StaysTickingUntilUsersAndInterestHaveLapsed)
{
    Bicho ventana, soldado, otro;
    ComporVentana v;
    ASSERT_EQ(v.InicializaDefecto(), 0);
    v.SetDueno(&ventana);
    v.RecibeEvento(ComporVentana::EVENTO_USO, &soldado);
    EXPECT_EQ(v.enListas, 1);
    EXPECT_EQ(v.usuarios.size(), 1u);
    // Used again later: its age starts again, and a second user makes a second record.
    for (int i = 0; i < 30; ++i) v.Actualiza();
    v.RecibeEvento(ComporVentana::EVENTO_USO, &soldado);
    v.RecibeEvento(ComporVentana::EVENTO_USO, &otro);
    EXPECT_EQ(v.recientes.size(), 2u);
    EXPECT_EQ(v.recientes[0].edad, 0);
    // Marked interesting for a while shorter than the users stay.
    v.duracionInteres = 5;
    v.RecibeEvento(ComporVentana::EVENTO_INTERESANTE, nullptr);
    EXPECT_TRUE(ventana.IsEstado(PALABRA_COMPOR_8, 0x10u));
    for (int i = 0; i < 5; ++i) v.Actualiza();
    EXPECT_FALSE(ventana.IsEstado(PALABRA_COMPOR_8, 0x10u));
    EXPECT_EQ(v.enListas, 1);
    // The users are dropped on the 51st tick after their last use.
    for (int i = 5; i < 50; ++i) v.Actualiza();
    EXPECT_EQ(v.recientes.size(), 2u);
    v.Actualiza();
    EXPECT_TRUE(v.recientes.empty());
    EXPECT_TRUE(v.usuarios.empty());
    EXPECT_EQ(v.enListas, 0);
    EXPECT_EQ(v.salidaPendiente, 0);

    // Interest outlasting the users: it leaves only once the interest is over.
    v.RecibeEvento(ComporVentana::EVENTO_USO, &soldado);
    v.duracionInteres = 80;
    v.RecibeEvento(ComporVentana::EVENTO_INTERESANTE, nullptr);
    for (int i = 0; i < 60; ++i) v.Actualiza();
    EXPECT_TRUE(v.recientes.empty());
    EXPECT_EQ(v.enListas, 1);
    v.RecibeEvento(ComporVentana::EVENTO_YA_NO_INTERESANTE, nullptr);
    EXPECT_EQ(v.ticksInteres, 0);
    v.Actualiza();
    EXPECT_EQ(v.enListas, 0);
}

// What a ladder or a hook may do at a window: it needs leave to and walkable floor where it
// stands; a hook within reach besides hangs at most 314 above or below the window.
TEST(ComporVentana, LaddersAndHooksHangOnlyOverWalkableFloor)
{
    PoligonoMapa andable, muro;
    andable.flags = POLIGONO_TRANSITABLE;
    struct Caso {
        const char* nombre;
        uint8_t permitida;
        PoligonoMapa* suelo;
        float alturaGancho;
        bool escala, gancho, alcanzable;
    };
    const Caso casos[] = {
        {"walkable", 1, &andable, 100.0f, true, true, true},
        {"not allowed", 0, &andable, 100.0f, false, false, false},
        {"no floor", 1, nullptr, 100.0f, false, false, false},
        {"wall", 1, &muro, 100.0f, false, false, false},
        {"just within reach", 1, &andable, 313.0f, true, true, true},
        {"out of reach above", 1, &andable, 314.0f, true, true, false},
        {"out of reach below", 1, &andable, -320.0f, true, true, false},
    };
    for (const Caso& c : casos) {
        Bicho ventana;
        ventana.SetPosicion({0.0f, 0.0f, 0.0f}, nullptr, 0);
        ComporVentana v;
        ASSERT_EQ(v.InicializaDefecto(), 0);
        v.SetDueno(&ventana);
        v.datos.puedeDesenrollarEscala = c.permitida;
        v.datos.pieEscala = {0.0f, 0.0f, 0.0f, c.suelo};
        v.datos.conGancho = c.permitida;
        v.datos.puntoGancho = {0.0f, 0.0f, c.alturaGancho, c.suelo};
        EXPECT_EQ(v.datos.IsEscalaDesenrollable(), c.escala) << c.nombre;
        EXPECT_EQ(v.datos.IsGanchoColgable(), c.gancho) << c.nombre;
        EXPECT_EQ(v.datos.IsGanchoAlcanzable(), c.alcanzable) << c.nombre;
    }
}

class MundoVentanas : public MundoGrabaCargaVacio {
public:
    MundoVentanas() { PonMundoGrabaCarga(this); }
    ~MundoVentanas() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b == &uno ? "UNO" : b == &dos ? "DOS" : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        const std::string s = n;
        return s == "UNO" ? &uno : s == "DOS" ? &dos : nullptr;
    }
    Bicho uno, dos;
};

TEST(ComporVentana, SavesAndLoadsItsWholeState)
{
    MundoVentanas mundo;
    Leida l("[ .PASA 1 .COLARSE 1 .SALTA 1 .XYZ_EMPIEZA_SALTO ( 1 2 3 ) .CLONAR 1 .MEJOR_ANGULO_CLON 90 "
            ".CABLE Cuerda .POS [ .XYZ ( 5 5 0 ) ] .ANGULO 45 "
            ".MARCO_VENTANA [ .MARCO_P1 ( 1 2 3 ) .MARCO_P2 ( 4 5 6 ) .ALTURA_MARCO 40 ] ]");
    ComporVentana& v = l.compor;
    v.RecibeEvento(ComporVentana::EVENTO_USO, &mundo.uno);
    v.RecibeEvento(ComporVentana::EVENTO_ENLAZA, &mundo.dos);
    v.datos.idFachada = 4;
    v.datos.abierta = 1;
    v.datos.puntosFachada[1] = {7.0f, 8.0f, 9.0f};
    v.datos.piso = 2;
    for (int i = 0; i < 3; ++i) v.Actualiza();
    v.enListas = 1;  // as when a bound owner joins the lists on its first use
    const std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return v.Serializa(d, f); });
    // BRDL_SEMILLAS_COMPORES=<folder> writes the behaviour-save fuzz target's seed there (its first
    // byte picks the class: 19 is the window).
    if (const char* dir = std::getenv("BRDL_SEMILLAS_COMPORES"); dir != nullptr && *dir != '\0') {
        std::ofstream semilla(std::string(dir) + "/ventana", std::ios::binary | std::ios::trunc);
        const char clase = 19;
        semilla.write(&clase, 1);
        semilla.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ComporVentana leida;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_STREQ(leida.nombreCable, "Cuerda");
    EXPECT_EQ(leida.clonar, 1);
    EXPECT_EQ(leida.clonMejorAngulo, 0x40000000u);
    ASSERT_EQ(leida.recientes.size(), 1u);
    EXPECT_EQ(leida.recientes[0].bicho, &mundo.uno);
    EXPECT_EQ(leida.recientes[0].edad, 3);
    EXPECT_EQ(leida.usuarios, std::vector<Bicho*>{&mundo.uno});
    const DatosVentana& d = leida.datos;
    EXPECT_EQ(d.banderas, v.datos.banderas);
    EXPECT_EQ(d.colarse, 1);
    EXPECT_EQ(d.inicioSaltoDado, 1);
    EXPECT_FLOAT_EQ(d.inicioSalto.z, 3.0f);
    EXPECT_EQ(d.conMarco, 1);
    EXPECT_FLOAT_EQ(d.marco2.y, 5.0f);
    EXPECT_FLOAT_EQ(d.alturaMarco, 40.0f);
    EXPECT_EQ(d.angulo, 0x20000000u);
    EXPECT_EQ(d.abierta, 1);
    EXPECT_EQ(d.idFachada, 4);
    EXPECT_EQ(d.piso, 2);
    EXPECT_FLOAT_EQ(d.puntosFachada[1].z, 9.0f);
    EXPECT_EQ(d.enlazada, &mundo.dos);
    EXPECT_EQ(leida.enListas, 1);
    // A name without its end is a damaged save; so is a save cut short anywhere. Either fails and
    // leaves the window released.
    std::vector<uint8_t> sinFin = bytes;
    const std::string cuerda = "Cuerda";
    const auto donde = std::search(sinFin.begin(), sinFin.end(), cuerda.begin(), cuerda.end());
    ASSERT_NE(donde, sinFin.end());
    std::fill(donde, donde + 70, uint8_t{'x'});
    ComporVentana danada;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return danada.Serializa(d, f); }, sinFin), 0);
    EXPECT_FALSE(danada.IsInicializado());
    for (size_t n : {size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        ComporVentana corta;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0) << n;
        EXPECT_FALSE(corta.IsInicializado()) << n;
    }
}

// The demo building's two upper-floor windows, as the world reads them: each publishes its record,
// makes its clone on the street at its exit, linked both ways, and the east facade names both
// sides; the window with a gutter finds the ground below its outside.
TEST(ComporVentana, TheDemoWindowsMakeTheirClonesOnTheStreetAndSitOnTheEastFacade)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    for (const char* nombre : {"VentanaMirador", "VentanaCanalon"}) {
        SCOPED_TRACE(nombre);
        Bicho* ventana = m.BuscaBicho(nombre);
        ASSERT_NE(ventana, nullptr);
        const DatosVentana* d = DatosDeVentana(ventana);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->esVentana, 1);
        EXPECT_EQ(d->dueno, ventana);
        EXPECT_NE(d->banderas & BANDERA_VENTANA_PASA, 0);
        Bicho* clon = m.BuscaBicho((std::string("C_") + nombre).c_str());
        ASSERT_NE(clon, nullptr);
        EXPECT_EQ(d->enlazada, clon);
        EXPECT_FLOAT_EQ(clon->GetPosicion().x, 1935.0f);
        EXPECT_EQ(clon->GetAngulo(), 0u);
        const DatosVentana* c = DatosDeVentana(clon);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->esVentana, 0);
        EXPECT_EQ(c->enlazada, ventana);
        EXPECT_FLOAT_EQ(c->salida.x, ventana->GetPosicion().x);
        EXPECT_EQ(c->salida.poligono, ventana->GetPoligono());
        // Named on the east facade (id 2): the clone outside is entered from the facade below
        // the window's frame; the window inside climbs out through the clone.
        EXPECT_EQ(d->idFachada, 2);
        EXPECT_EQ(c->idFachada, 2);
        EXPECT_EQ(c->accesoFachada, 1);
        EXPECT_FLOAT_EQ(c->entradaFachada.x, 1920.0f);
        EXPECT_NEAR(c->entradaFachada.z, 150.0f - 44.29f, 0.01f);
        EXPECT_EQ(d->parteExterior, clon);
        // The rope ladder's top lies ahead of the window along its heading, as every other point.
        const double a = double(ventana->GetAngulo()) * 2.0 * M_PI / 4294967296.0;
        const double dx = d->puntoEscalaArriba.x - ventana->GetPosicion().x;
        const double dy = d->puntoEscalaArriba.y - ventana->GetPosicion().y;
        EXPECT_NEAR(dx * std::sin(a) - dy * std::cos(a), 0.0, 0.01);
        EXPECT_GE(dx * std::cos(a) + dy * std::sin(a), 0.0);
    }
    const DatosVentana* canalon = DatosDeVentana(m.BuscaBicho("VentanaCanalon"));
    ASSERT_NE(canalon, nullptr);
    EXPECT_NE(canalon->banderas & BANDERA_VENTANA_IMPULSO, 0);
    ASSERT_NE(canalon->puntoSuelo.poligono, nullptr);
    EXPECT_GT(canalon->puntoSuelo.x, 1935.0f);
    // Its clone, told it may jump too, still finds no ground below its outside: only a window
    // read from data looks for one.
    Bicho* clon = m.BuscaBicho("C_VentanaCanalon");
    ASSERT_NE(clon, nullptr);
    auto* compor = dynamic_cast<ComporVentana*>(clon->GetCompor());
    ASSERT_NE(compor, nullptr);
    compor->datos.banderas |= BANDERA_VENTANA_SALTA;
    compor->PostActualiza();
    EXPECT_EQ(compor->datos.banderas & BANDERA_VENTANA_IMPULSO, 0);
    EXPECT_EQ(compor->datos.puntoSuelo.poligono, nullptr);
}

// The storey of a window is the first of its exit scenario's three storey heights that reaches
// its peek reference; above all three it is the fourth.
TEST(ComporVentana, ItsStoreyIsTheFirstStoreyHeightThatReachesItsPeekReference)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    const DatosVentana* mirador = DatosDeVentana(escena.GetMundo().BuscaBicho("VentanaMirador"));
    ASSERT_NE(mirador, nullptr);
    EXPECT_EQ(mirador->piso, 0);
    Escenario* exterior = escena.GetMundo().Gestores().GetEscenarios()->GetEscenario(mirador->escenaSalida);
    ASSERT_NE(exterior, nullptr);
    const float alturas[4] = {100.0f, 200.0f, 300.0f, 400.0f};
    std::copy(alturas, alturas + 4, exterior->alturasVisionDummys);
    const struct {
        float altura;
        int32_t piso;
    } casos[] = {{-50.0f, 0}, {100.0f, 0}, {100.5f, 1}, {250.0f, 2}, {300.0f, 2}, {350.0f, 3}, {5000.0f, 3}};
    for (const auto& c : casos) {
        Leida l("[ .POS [ .ESC EXTERIOR .XYZ ( 1935 1740 0 ) ] .POS_REF_ASOMADO ( 1930 1740 " +
                std::to_string(c.altura) + " ) ]");
        ASSERT_EQ(l.resultado, 0) << c.altura;
        EXPECT_EQ(l.compor.datos.piso, c.piso) << c.altura;
    }
    // Without a scenario there is no storey above the ground one.
    Leida sinEscenario("[ .POS_REF_ASOMADO ( 0 0 5000 ) ]");
    EXPECT_EQ(sinEscenario.compor.datos.piso, 0);
}

}  // namespace
