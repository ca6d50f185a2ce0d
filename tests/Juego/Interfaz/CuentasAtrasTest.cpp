// The interface's countdown elements over the demo data set's layout: the time read for the
// difficulty (90 on normal is 1 minute 30 with minutes shown; "TIEMPO" alone 45 seconds), the
// event codes, the clock started by its initialising event and hidden by the event it raises, an
// element never shown twice, a button that raises its event once, the parachute radio that stays
// shown and installs cursor action 84 until the action ends, a locked element that shows its "on"
// state until its condition holds (or while the local player may not act), the descriptors, and
// the saved elements: a round trip and counts the bytes cannot hold.
#include "comun/TablaAccionesCursorPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/CuentasAtras.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/PersonajePrueba.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "utils/V_Ventana.h"

namespace {

constexpr uint32_t Codigo(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

// The mission's side: its difficulty, its clock, a condition table.
struct EntornoCuentas : EntornoSupraInterfaz {
    GEConjuntoLibrerias librerias;
    V_Ventana* raiz = nullptr;
    int32_t dificultad = 1;
    struct Reloj {
        int32_t minutos, segundos, decimas;
        uint32_t evento;
    };
    std::vector<Reloj> iniciados;
    bool corre = false;
    int32_t paradas = 0;
    std::vector<std::string> condiciones;
    std::vector<bool> cumplidas;

    GEConjuntoLibrerias* GetLibreriasInterfaz() override { return &librerias; }
    V_Ventana* GetRaiz() override { return raiz; }
    int32_t GetDificultad() override { return dificultad; }
    void IniciaCuentaAtras(int32_t m, int32_t s, int32_t d, uint32_t e) override
    {
        iniciados.push_back({m, s, d, e});
        corre = true;
    }
    bool GetCuentaAtras(int32_t& m, int32_t& s, int32_t& d) override
    {
        m = 1, s = 29, d = 7;
        return corre;
    }
    void ParaCuentaAtras() override
    {
        ++paradas;
        corre = false;
    }
    int32_t GetIndiceCondicion(const char* nombre) override
    {
        for (size_t i = 0; i < condiciones.size(); ++i)
            if (condiciones[i] == nombre) return int32_t(i);
        condiciones.push_back(nombre);
        cumplidas.push_back(false);
        return int32_t(condiciones.size() - 1);
    }
    bool IsCondicionCumplida(int32_t i) override
    {
        return i >= 0 && size_t(i) < cumplidas.size() && cumplidas[size_t(i)];
    }
};

struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<Orden> enviadas;
    bool permitido = true;
    int32_t EnviaOrden(Bicho*, const Orden& orden) override
    {
        enviadas.push_back(orden);
        return 0;
    }
    bool IsControlLocalPermitido() override { return permitido; }
};

int32_t Id(const char* nombre) { return GetIndiceElementoInterfaz(nombre); }

class CuentasAtrasTest : public prueba::PersonajePrueba {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        anteriorParametros = g_ParGlobal;
        g_ParGlobal = &parametros;
        const GERect rect{0, 0, 640, 480};
        raiz.Crea(1, "RAIZ", &rect);
        entorno.raiz = &raiz;
        entorno.librerias.Inicializa();
        ASSERT_NE(entorno.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL"), nullptr);
        Prepara("ESPIA");
        PonEnvioOrdenesPaneles(&envio);
    }
    void TearDown() override
    {
        PonEnvioOrdenesPaneles(nullptr);
        interfaz.reset();
        entorno.librerias.Libera();
        g_ParGlobal = anteriorParametros;
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
        PersonajePrueba::TearDown();
    }
    // A section with the spy's panel and the elements.
    int32_t Carga(const std::string& elementos, const std::string& paneles = "")
    {
        const std::string texto = "[ .SUBINTERFACES ( ( MOCHILA [ .TOKEN ESPIA ] ) " + paneles +
                                  " ) .MULTIPLE [ .ITEMS_BASICOS ( IT_AGACHARSE_M ) ] "
                                  ".SUPRAINTERFAZ [ .ELEMENTOS ( " +
                                  elementos + " ) ] ]";
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        interfaz = std::make_unique<SupraInterfaz>(&entorno);
        return interfaz->Carga(fichero.GetRaiz());
    }
    const ElementoCuentaAtras& E(size_t i) { return interfaz->GetCuentasAtras()[i]; }
    // This tick's descriptor of the element.
    DescriptorElemento Descriptor(int32_t id)
    {
        std::vector<DescriptorElemento> d(NUM_IDS_ELEMENTO_INTERFAZ);
        const int32_t n = interfaz->LlenaDescriptoresGlobales(d.data(), int32_t(d.size()));
        for (int32_t i = 0; i < n; ++i)
            if (d[size_t(i)].id == id) return d[size_t(i)];
        ADD_FAILURE() << "no descriptor " << id;
        return {};
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    ParGlobal parametros;
    ParGlobal* anteriorParametros = nullptr;
    V_Ventana raiz;
    EntornoCuentas entorno;
    EnvioGrabado envio;
    FicheroDatosTexto fichero;
    TablaAccionesCursorPrueba accionesCursor;
    std::unique_ptr<SupraInterfaz> interfaz;
};

TEST(CuentasAtrasCodigosTest, LosCodigosDeEvento)
{
    struct Caso {
        const char* texto;
        uint32_t codigo;
    };
    for (const Caso& c : {Caso{"VADO", Codigo("VADO")}, Caso{"PUENTES", Codigo("PUEN")}, Caso{"AB", 0x41420000u},
                          Caso{"", 0u}, Caso{nullptr, 0u}})
        EXPECT_EQ(CodigoEvento(c.texto), c.codigo) << (c.texto ? c.texto : "null");
}

TEST_F(CuentasAtrasTest, ElTiempoSegunLaDificultad)
{
    struct Caso {
        const char* caso;
        const char* claves;
        int32_t dificultad;
        int32_t minutos, segundos;
        uint8_t conMinutos;
    };
    for (const Caso& c :
         {Caso{"normal 90", ".TIEMPO_NIVEL_NORMAL 90 .TIEMPO 20", 1, 1, 30, 1},
          Caso{"only TIEMPO", ".TIEMPO 45", 1, 0, 45, 0},
          Caso{"easy, its key 0", ".TIEMPO_NIVEL_FACIL 0 .TIEMPO 61", 0, 1, 1, 1},
          Caso{"hard", ".TIEMPO_NIVEL_DIFICIL 120", 2, 2, 0, 1},
          Caso{"hard without its key", ".TIEMPO_NIVEL_NORMAL 90", 2, 0, 0, 0},
          Caso{"another difficulty reads TIEMPO only", ".TIEMPO_NIVEL_NORMAL 90 .TIEMPO 7", 5, 0, 7, 0}}) {
        entorno.dificultad = c.dificultad;
        ASSERT_EQ(Carga(std::string("[ .ELEM CONTADOR .EVENTO_INICIALIZA VADO ") + c.claves + " ]"), 0) << c.caso;
        ASSERT_EQ(interfaz->GetCuentasAtras().size(), 1u) << c.caso;
        EXPECT_EQ(E(0).minutos, c.minutos) << c.caso;
        EXPECT_EQ(E(0).segundos, c.segundos) << c.caso;
        EXPECT_EQ(E(0).conMinutos, c.conMinutos) << c.caso;
    }
    // An unknown element name gives element 0; the events are their four-character codes.
    ASSERT_EQ(Carga("[ .ELEM NO_EXISTE .EVENTO_INICIALIZA VADO .EVENTO_FINALIZA FINAL .EVENTO_LANZA PUEN ]"), 0);
    EXPECT_EQ(E(0).elemento, 0);
    EXPECT_EQ(E(0).eventoInicializa, Codigo("VADO"));
    EXPECT_EQ(E(0).eventoFinaliza, Codigo("FINA"));
    EXPECT_EQ(E(0).eventoLanza, Codigo("PUEN"));
    EXPECT_FALSE(E(0).bloqueado);
}

TEST_F(CuentasAtrasTest, ElRelojEmpiezaConSuEventoYSeOcultaConElQueLanza)
{
    ASSERT_EQ(Carga("[ .ELEM CONTADOR .EVENTO_INICIALIZA VADO .EVENTO_LANZA PUEN .TIEMPO_NIVEL_NORMAL 90 ]"), 0);
    const int32_t reloj = Id("CONTADOR");
    EXPECT_EQ(E(0).elemento, reloj);
    EXPECT_FALSE(Descriptor(reloj).disponible);
    interfaz->ProcesaEventoMision(Codigo("OTRO"));
    EXPECT_FALSE(E(0).visible);
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    EXPECT_TRUE(E(0).visible);
    EXPECT_TRUE(E(0).iniciado);
    ASSERT_EQ(entorno.iniciados.size(), 1u);
    EXPECT_EQ(entorno.iniciados[0].minutos, 1);
    EXPECT_EQ(entorno.iniciados[0].segundos, 30);
    EXPECT_EQ(entorno.iniciados[0].evento, Codigo("PUEN"));
    // Shown with the mission's clock: its time and the minutes flag.
    const DescriptorElemento d = Descriptor(reloj);
    EXPECT_TRUE(d.disponible);
    EXPECT_EQ(d.contador.minutos, 1);
    EXPECT_EQ(d.contador.segundos, 29);
    EXPECT_EQ(d.contador.decimas, 7);
    EXPECT_TRUE(d.contador.conMinutos);
    EXPECT_EQ(entorno.paradas, 0);
    // The mission raises the clock's event when it runs out: the element hides, and the clock is
    // stopped with it.
    interfaz->ProcesaEventoMision(Codigo("PUEN"));
    EXPECT_FALSE(E(0).visible);
    EXPECT_FALSE(Descriptor(reloj).disponible);
    EXPECT_EQ(entorno.paradas, 1);
    // A second initialising event does not show it again.
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    EXPECT_FALSE(E(0).visible);
    EXPECT_EQ(entorno.iniciados.size(), 1u);
    // Pressing the clock does nothing.
    interfaz->PulsaElemento(0, reloj);
    EXPECT_TRUE(envio.enviadas.empty());
}

TEST_F(CuentasAtrasTest, UnBotonLanzaSuEventoUnaVez)
{
    ASSERT_EQ(Carga("[ .ELEM RADIO_TELK .EVENTO_INICIALIZA VADO .EVENTO_LANZA TELK ] "
                    "[ .ELEM LIBERAR .EVENTO_INICIALIZA VADO .EVENTO_FINALIZA FINA ]"),
              0);
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    EXPECT_TRUE(E(0).visible && E(1).visible);
    EXPECT_TRUE(Descriptor(Id("RADIO_TELK")).disponible);
    interfaz->PulsaElemento(0, Id("RADIO_TELK"));
    ASSERT_EQ(envio.enviadas.size(), 1u);
    EXPECT_EQ(envio.enviadas[0].tipo, V_LANZA_EVENTO);
    ASSERT_NE(envio.enviadas[0].Get<ParametrosEvento>(), nullptr);
    EXPECT_EQ(uint32_t(envio.enviadas[0].Get<ParametrosEvento>()->valor), Codigo("TELK"));
    EXPECT_FALSE(E(0).visible);
    // A button without an event to raise stays; its hiding event hides it.
    interfaz->PulsaElemento(0, Id("LIBERAR"));
    EXPECT_EQ(envio.enviadas.size(), 1u);
    EXPECT_TRUE(E(1).visible);
    interfaz->ProcesaEventoMision(Codigo("FINA"));
    EXPECT_FALSE(E(1).visible);
}

TEST_F(CuentasAtrasTest, LaRadioDelParacaidasInstalaLaAccion84)
{
    ASSERT_EQ(Carga("[ .ELEM RADIO_PARACAIDAS .EVENTO_INICIALIZA VADO .EVENTO_LANZA PARA ]"), 0);
    const int32_t radio = Id("RADIO_PARACAIDAS");
    EXPECT_EQ(GetAccionCuentaAtras(radio), 84);
    EXPECT_EQ(GetAccionCuentaAtras(Id("CONTADOR")), 0);
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    // Its event raised elsewhere does not hide it.
    interfaz->ProcesaEventoMision(Codigo("PARA"));
    EXPECT_TRUE(E(0).visible);
    interfaz->PulsaElemento(0, radio);
    EXPECT_TRUE(interfaz->IsAccionModalActiva());
    EXPECT_EQ(interfaz->GetElementoModal(), radio);
    EXPECT_TRUE(Descriptor(radio).boton.activo);
    // The press also raised its event once, and the radio stays shown while the action runs.
    EXPECT_EQ(envio.enviadas.size(), 1u);
    EXPECT_TRUE(E(0).visible);
    // The action failed: shown again, not pressed; then it succeeds: hidden.
    interfaz->TerminaAccionModal(0);
    EXPECT_FALSE(interfaz->IsAccionModalActiva());
    EXPECT_TRUE(E(0).visible);
    EXPECT_FALSE(Descriptor(radio).boton.activo);
    interfaz->PulsaElemento(0, radio);
    interfaz->TerminaAccionModal(1);
    EXPECT_FALSE(E(0).visible);
    // The radio used by a character: hidden.
    interfaz->TerminaAccionModal(0);
    EXPECT_TRUE(E(0).visible);
    interfaz->OcultaRadioParacaidas();
    EXPECT_FALSE(E(0).visible);
}

TEST_F(CuentasAtrasTest, UnElementoBloqueadoHastaSuCondicion)
{
    ASSERT_EQ(Carga("[ .ELEM RADIO_TELK .EVENTO_INICIALIZA VADO .CONDICION_DESBLOQUEO PUENTE_TOMADO ]"), 0);
    ASSERT_EQ(entorno.condiciones.size(), 1u);
    EXPECT_TRUE(E(0).bloqueado);
    EXPECT_EQ(E(0).condicion, 0);
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    EXPECT_TRUE(Descriptor(Id("RADIO_TELK")).boton.apagado);
    interfaz->Actualiza();
    EXPECT_TRUE(E(0).bloqueado);
    entorno.cumplidas[0] = true;
    // While the local player may not act, it stays locked.
    envio.permitido = false;
    interfaz->Actualiza();
    EXPECT_TRUE(E(0).bloqueado);
    envio.permitido = true;
    interfaz->Actualiza();
    EXPECT_FALSE(E(0).bloqueado);
    EXPECT_FALSE(Descriptor(Id("RADIO_TELK")).boton.apagado);
    // Shown while the local player may not act: locked from then on, until the condition it holds
    // (none named: the first) is reported true.
    entorno.cumplidas[0] = false;
    ASSERT_EQ(Carga("[ .ELEM LIBERAR .EVENTO_INICIALIZA VADO ]"), 0);
    envio.permitido = false;
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    EXPECT_TRUE(E(0).bloqueado);
    envio.permitido = true;
    interfaz->Actualiza();
    EXPECT_TRUE(E(0).bloqueado);
    // Without a mission logic a named condition is -1 and never unlocks.
    struct SinLogica : EntornoCuentas {
        int32_t GetIndiceCondicion(const char*) override { return -1; }
    } sinLogica;
    sinLogica.raiz = &raiz;
    sinLogica.librerias.Inicializa();
    ASSERT_NE(sinLogica.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL"), nullptr);
    ASSERT_EQ(fichero.LeeTexto("[ .SUBINTERFACES ( ) .SUPRAINTERFAZ [ .ELEMENTOS ( [ .ELEM LIBERAR "
                               ".CONDICION_DESBLOQUEO NADIE ] ) ] ]",
                               nullptr),
              0);
    SupraInterfaz otra(&sinLogica);
    ASSERT_EQ(otra.Carga(fichero.GetRaiz()), 0);
    ASSERT_EQ(otra.GetCuentasAtras().size(), 1u);
    EXPECT_EQ(otra.GetCuentasAtras()[0].condicion, -1);
    otra.Actualiza();
    EXPECT_TRUE(otra.GetCuentasAtras()[0].bloqueado);
    otra.Libera();
    sinLogica.librerias.Libera();
}

TEST_F(CuentasAtrasTest, LosElementosGuardadosYSusCuentas)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    // With the crowd panel too, so that the block carries all three kinds of panel.
    ASSERT_EQ(Carga("[ .ELEM CONTADOR .EVENTO_INICIALIZA VADO .EVENTO_LANZA PUEN .TIEMPO 90 ] "
                    "[ .ELEM RADIO_PARACAIDAS .EVENTO_INICIALIZA VADO .XYZ ( 1 2 3 ) ]",
                    "( CHUSMA [ .TOKEN CHUSMA ] )"),
              0);
    ASSERT_NE(interfaz->GetPanelChusma(), nullptr);
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    interfaz->PulsaElemento(0, Id("RADIO_PARACAIDAS"));
    FlujoEscrituraMemoria escritura(1 << 16, 1 << 16);
    ASSERT_EQ(interfaz->GrabaCarga(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    SupraInterfaz leida(&entorno);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(leida.GrabaCarga(CARGA, &lectura), 0);
    ASSERT_EQ(leida.GetCuentasAtras().size(), 2u);
    const ElementoCuentaAtras& r = leida.GetCuentasAtras()[1];
    EXPECT_EQ(r.elemento, Id("RADIO_PARACAIDAS"));
    EXPECT_TRUE(r.visible && r.iniciado);
    EXPECT_EQ(r.posicion.y, 2.0f);
    EXPECT_EQ(leida.GetCuentasAtras()[0].minutos, 1);
    EXPECT_TRUE(leida.IsAccionModalActiva());
    EXPECT_EQ(leida.GetElementoModal(), Id("RADIO_PARACAIDAS"));
    ASSERT_NE(leida.GetPanelChusma(), nullptr);
    ASSERT_NE(leida.GetPanelMultiple(), nullptr);
    EXPECT_STREQ(leida.GetPanelChusma()->GetNombre(), "CHUSMA");
    FlujoEscrituraMemoria otra(1 << 16, 1 << 16);
    ASSERT_EQ(leida.GrabaCarga(GRABA, &otra), 0);
    uint32_t m = 0;
    const uint8_t* otros = otra.GetDatos(m);
    EXPECT_EQ(std::vector<uint8_t>(otros, otros + m), bytes);
    // BRDL_SEMILLAS_SUPR=<folder> writes this block as a seed of the saved interface's fuzz target.
    if (const char* dir = std::getenv("BRDL_SEMILLAS_SUPR"); dir != nullptr && *dir != '\0') {
        std::filesystem::create_directories(dir);
        std::ofstream(std::filesystem::path(dir) / "con_cuentas_atras.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The count follows the loaded byte, the tag, the fixed fields (63) and the random generator
    // (13): a count the bytes cannot hold, and an element byte out of range, fail the whole load.
    const size_t cuenta = 1 + 4 + 63 + 13;
    ASSERT_EQ(bytes[cuenta], 2);
    struct Caso {
        const char* caso;
        size_t lugar;
        std::vector<uint8_t> valor;
    };
    for (const Caso& c : {Caso{"count", cuenta, {0xFF, 0xFF, 0xFF, 0x00}}, Caso{"visible byte 2", cuenta + 4 + 21, {2}},
                          Caso{"element past the table", cuenta + 4, {0xFF, 0x7F, 0, 0}}}) {
        std::vector<uint8_t> danado = bytes;
        std::memcpy(danado.data() + c.lugar, c.valor.data(), c.valor.size());
        SupraInterfaz mala(&entorno);
        FlujoLecturaMemoria f;
        f.SetDatos(danado.data(), uint32_t(danado.size()));
        EXPECT_NE(mala.GrabaCarga(CARGA, &f), 0) << c.caso;
        EXPECT_TRUE(mala.GetCuentasAtras().empty()) << c.caso;
        EXPECT_FALSE(mala.IsCargada()) << c.caso;
    }
}

}  // namespace
