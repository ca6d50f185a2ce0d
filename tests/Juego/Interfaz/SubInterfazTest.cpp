// The panel base: its defaults (the hooks of slots 4 and 37 do nothing), configuring and clearing,
// orders stamped with the local player's number, the descriptor forms, the idle face pause, and
// the base save: an unconfigured panel is one 0 byte, a configured one goes and comes back whole,
// and a damaged or cut save fails cleanly.
#include "Juego/Interfaz/SubInterfaz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Ordenes/Orden.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// The smallest panel: the base with its one pure operation filled.
class PanelPrueba : public SubInterfaz {
public:
    void GetExpresion(ExpresionCara&) override {}
    using SubInterfaz::EnviaOrdenMundo;
};

// Records what the panels post.
struct EnvioGrabado : EnvioOrdenesPaneles {
    int32_t jugadorLocal = 0;
    std::vector<std::pair<Bicho*, Orden>> enviadas;
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        enviadas.emplace_back(bicho, orden);
        return 0;
    }
    int32_t GetJugadorLocal() override { return jugadorLocal; }
};

std::vector<uint8_t> Graba(SubInterfaz& panel)
{
    FlujoEscrituraMemoria flujo(64, 64);
    EXPECT_EQ(panel.Serializa(1, &flujo), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(SubInterfaz& panel, const std::vector<uint8_t>& bytes)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
    return panel.Serializa(0, &flujo);
}

TEST(SubInterfaz, DefaultsOfTheBase)
{
    PanelPrueba p;
    EXPECT_FALSE(p.IsConfigurada());
    EXPECT_EQ(p.GetCursor(), 1);
    EXPECT_FALSE(p.IsValidoSobreBicho(nullptr));
    EXPECT_FALSE(p.IsValidoSobreObjeto(nullptr));
    EXPECT_FALSE(p.IsAccionEnCurso());
    EXPECT_EQ(p.ConsultaAccionActual(), 0);
    EXPECT_EQ(p.GetBicho(), nullptr);
    EXPECT_TRUE(p.GetListaBichos().empty());
    EXPECT_EQ(p.GetListaItems(), nullptr);
    EXPECT_EQ(p.GetAngulosCamara(), nullptr);
    EXPECT_FALSE(p.IsZoom());
    uint32_t giro = 7, inclinacion = 7;
    p.GetGiroMirada(giro);
    p.GetInclinacionMirada(inclinacion);
    EXPECT_EQ(giro, 0u);
    EXPECT_EQ(inclinacion, 0u);
    std::vector<DescriptorElemento> d(3);
    p.LlenaDatosElementos(d);
    EXPECT_TRUE(d.empty());
}

TEST(SubInterfaz, HooksFourAndThirtySevenChangeNothing)
{
    PanelPrueba p;
    p.Configura(3, "ESPIA");
    p.Activa();
    p.MarcaSeleccion();
    const std::vector<uint8_t> antes = Graba(p);
    p.Gancho4(12345);
    p.Gancho37(-1);
    p.Gancho37(6);
    EXPECT_EQ(Graba(p), antes);
    EXPECT_EQ(p.GetCursor(), 1);
}

TEST(SubInterfaz, ConfigureClearsAllButTheSensitiveCursor)
{
    PanelPrueba p;
    EventoRatonMundo raton;
    p.SetCursorArmas(1, 0, raton);
    p.SetOpcion(1, 0, raton);
    p.SetCursorSensible(1, 0, raton);
    p.SetControlTeclado(1);
    p.SetBuceoTeclado(1);
    p.Activa();
    p.MarcaSeleccion();
    EXPECT_TRUE(p.IsControlTeclado());

    // A name longer than 40 characters keeps its first 40.
    const char* largo = "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJXYZ";
    EXPECT_EQ(p.Configura(5, largo), 0);
    EXPECT_TRUE(p.IsConfigurada());
    EXPECT_EQ(std::string(p.GetNombre()), std::string(largo, 40));
    EXPECT_EQ(p.GetIndice(), 5);
    EXPECT_EQ(p.GetCursorArmas(), 0);
    EXPECT_EQ(p.GetOpcion(), 0);
    EXPECT_EQ(p.GetCursorSensible(), 1);
    EXPECT_FALSE(p.IsControlTeclado());
    EXPECT_FALSE(p.IsActiva());
    EXPECT_FALSE(p.IsMarcaSeleccion());

    p.Configura(2, nullptr);
    EXPECT_STREQ(p.GetNombre(), "");
    p.Libera();
    EXPECT_FALSE(p.IsConfigurada());
}

TEST(SubInterfaz, KeyboardControlIsDrivingOrDiving)
{
    struct Caso {
        uint8_t conduce, bucea;
        bool esperado;
    } casos[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const Caso& c : casos) {
        PanelPrueba p;
        p.SetControlTeclado(c.conduce);
        p.SetBuceoTeclado(c.bucea);
        EXPECT_EQ(p.IsControlTeclado(), c.esperado) << int(c.conduce) << int(c.bucea);
    }
}

TEST(SubInterfaz, OrdersCarryTheLocalPlayer)
{
    EnvioGrabado envio;
    envio.jugadorLocal = 3;
    PonEnvioOrdenesPaneles(&envio);
    Bicho* personaje = reinterpret_cast<Bicho*>(uintptr_t(0x1000));
    Orden orden;
    orden.SetTipo(V_VETE_A_PUNTO);
    orden.jugador = 99;
    PanelPrueba::EnviaOrdenMundo(personaje, orden);
    PanelPrueba::EnviaOrdenMundo(nullptr, orden);  // nobody to send it to
    PonEnvioOrdenesPaneles(nullptr);
    ASSERT_EQ(envio.enviadas.size(), 1u);
    EXPECT_EQ(envio.enviadas[0].first, personaje);
    EXPECT_EQ(envio.enviadas[0].second.jugador, 3);
    EXPECT_EQ(envio.enviadas[0].second.tipo, V_VETE_A_PUNTO);
    EXPECT_EQ(orden.jugador, 3);
    // Without a route the local player is 0 and acting is allowed.
    EXPECT_EQ(GetEnvioOrdenesPaneles().GetJugadorLocal(), 0);
    EXPECT_TRUE(GetEnvioOrdenesPaneles().IsControlLocalPermitido());
    EXPECT_EQ(GetEnvioOrdenesPaneles().EnviaOrden(personaje, orden), -1);
}

TEST(SubInterfaz, ButtonAndLifeDescriptors)
{
    const DescriptorElemento b = SubInterfaz::DescriptorBoton(17, true, 12, true, false, true);
    EXPECT_EQ(b.id, 17);
    EXPECT_EQ(b.disponible, 1);
    EXPECT_EQ(b.boton.estado, -1);
    EXPECT_EQ(b.boton.numero, 12);
    EXPECT_EQ(b.boton.rojo, 1);
    EXPECT_EQ(b.boton.activo, 0);
    EXPECT_EQ(b.boton.apagado, 1);

    struct Caso {
        int32_t vida, maxima, porcentaje;
    } casos[] = {{50, 100, 50}, {1, 3, 33}, {2, 3, 66}, {0, 80, 0}, {80, 80, 100}, {10, 0, 0}, {10, -5, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(SubInterfaz::DescriptorVida(4, c.vida, c.maxima).barra.porcentaje, c.porcentaje)
            << c.vida << "/" << c.maxima;
}

TEST(SubInterfaz, ThreeBarsRankedGreatestFirstEarlierOnTies)
{
    struct Caso {
        float o, e, r;
        int32_t ro, re, rr;
    } casos[] = {
        {10, 20, 30, 2, 1, 0}, {30, 20, 10, 0, 1, 2}, {50, 50, 50, 0, 1, 2},
        {20, 50, 50, 2, 0, 1}, {50, 20, 50, 0, 2, 1}, {70.9f, 70.2f, 10, 0, 1, 2},  // both truncate to 70
    };
    for (const Caso& c : casos) {
        const DescriptorElemento d = SubInterfaz::DescriptorTriBarras(9, 1, c.o, c.e, c.r, true, false, true);
        EXPECT_EQ(d.tribarra.ordenOxigeno, c.ro) << c.o << " " << c.e << " " << c.r;
        EXPECT_EQ(d.tribarra.ordenEsfuerzo, c.re) << c.o << " " << c.e << " " << c.r;
        EXPECT_EQ(d.tribarra.ordenResistencia, c.rr) << c.o << " " << c.e << " " << c.r;
        EXPECT_EQ(d.tribarra.oxigeno, int32_t(c.o));
    }
    const DescriptorElemento d = SubInterfaz::DescriptorTriBarras(9, 1, 1, 2, 3, true, false, true);
    EXPECT_EQ(d.disponible, 1);
    EXPECT_EQ(d.tribarra.cristal, 1);
    EXPECT_EQ(d.tribarra.veOxigeno, 1);
    EXPECT_EQ(d.tribarra.veEsfuerzo, 0);
    EXPECT_EQ(d.tribarra.veResistencia, 1);
}

TEST(SubInterfaz, IdleFacePauseNeverDividesByZeroOrLess)
{
    struct Caso {
        int32_t minimo;
        uint32_t aleatorio;
        int32_t pausa;
    } casos[] = {
        {0, 0, 0},     {0, 400, 400}, {0, 401, 0},   {100, 301, 100},     {100, 300, 400},
        {400, 7, 400}, {401, 7, 401}, {402, 7, 402}, {5000, 12345, 5000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GetPausaReposoCara(c.minimo, c.aleatorio), c.pausa) << c.minimo << " " << c.aleatorio;
}

TEST(SubInterfaz, UnconfiguredPanelSavesOneZeroByte)
{
    PanelPrueba p;
    EXPECT_EQ(Graba(p), std::vector<uint8_t>{0});
    PanelPrueba q;
    q.Configura(4, "X");
    EXPECT_EQ(Carga(q, {0}), 0);
    EXPECT_FALSE(q.IsConfigurada());
}

TEST(SubInterfaz, SaveAndLoadGiveTheSameFields)
{
    PanelPrueba p;
    p.Configura(7, "RATERO");
    p.Activa();
    p.SetControlTeclado(1);
    p.MarcaSeleccion();
    const std::vector<uint8_t> bytes = Graba(p);
    ASSERT_EQ(bytes.size(), 1u + 40 + 4 + 1 + 4 + 1 + 1 + 1);

    PanelPrueba q;
    ASSERT_EQ(Carga(q, bytes), 0);
    EXPECT_TRUE(q.IsConfigurada());
    EXPECT_STREQ(q.GetNombre(), "RATERO");
    EXPECT_EQ(q.GetIndice(), 7);
    EXPECT_TRUE(q.IsActiva());
    EXPECT_TRUE(q.IsControlTeclado());
    EXPECT_TRUE(q.IsMarcaSeleccion());
    EXPECT_EQ(Graba(q), bytes);
}

TEST(SubInterfaz, DamagedSavesFailAndLeaveThePanelUnconfigured)
{
    PanelPrueba p;
    p.Configura(7, "RATERO");
    const std::vector<uint8_t> buena = Graba(p);
    const size_t posItemActivo = 41, posIndice = 41 + 4 + 1;

    std::vector<std::vector<uint8_t>> malas;
    for (size_t n = 0; n < buena.size(); ++n) malas.emplace_back(buena.begin(), buena.begin() + n);  // cut short
    std::vector<uint8_t> b = buena;
    b[posItemActivo] = 2;
    malas.push_back(b);
    for (int32_t indice : {13, -1, 1000}) {
        b = buena;
        std::memcpy(&b[posIndice], &indice, 4);
        malas.push_back(b);
    }
    for (const std::vector<uint8_t>& m : malas) {
        PanelPrueba q;
        q.Configura(2, "OTRO");
        EXPECT_NE(Carga(q, m), 0) << m.size() << " bytes";
        EXPECT_FALSE(q.IsConfigurada());
        EXPECT_EQ(Graba(q), std::vector<uint8_t>{0});
    }

    // A name that fills its 40 bytes without a zero is kept at 40 characters, terminated.
    b = buena;
    std::memset(&b[1], 'N', 40);
    PanelPrueba q;
    ASSERT_EQ(Carga(q, b), 0);
    EXPECT_EQ(std::string(q.GetNombre()), std::string(40, 'N'));
    // Bytes after the first zero of the name are dropped.
    b = buena;
    std::memcpy(&b[1], "AB\0CD", 5);
    ASSERT_EQ(Carga(q, b), 0);
    EXPECT_STREQ(q.GetNombre(), "AB");
    EXPECT_EQ(Graba(q)[4], 0);
}

}  // namespace
