// A tutorial's order list over order files written in the tagged text form and a game that notes
// what the orders ask of it: reading keywords and arguments, the one-order-per-tick rule, the
// waits on time, events, places, deaths and sounds, the elements and their names, the control
// flag, the viewer orders, the red cross, and the files it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Briefing/EntornoOrdenes.h"
#include "frontend/Briefing/OrdenesBriefing.h"

namespace {

// Two creatures, "SARGENTO" and "CABO", placed by the test; scenario "EXTERIOR" is number 2 with
// floor everywhere but at negative x, each point's polygon told apart by its x above or below 100.
struct JuegoNotado : EntornoOrdenes {
    Bicho* BuscaBicho(const char* nombre) override
    {
        const std::string n = nombre;
        return n == "SARGENTO" ? Sargento() : n == "CABO" ? Cabo() : nullptr;
    }
    void GetPosicionBicho(const Bicho* b, float p[3]) override
    {
        const float* q = b == Sargento() ? sargento : cabo;
        p[0] = q[0], p[1] = q[1], p[2] = q[2];
    }
    int32_t GetNumEscenario(const char* nombre) override { return std::string(nombre) == "EXTERIOR" ? 2 : -1; }
    void LanzaEvento(uint32_t codigo) override { eventos.push_back({tick, codigo}); }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const float p[3]) override
    {
        if (escenario != 2 || p[0] < 0.0f) return nullptr;
        return p[0] < 100.0f ? Poligono(0) : Poligono(1);
    }
    PoligonoMapa* GetPoligonoBicho(const Bicho* b) override
    {
        float p[3];
        GetPosicionBicho(b, p);
        return GetPoligonoBajoPunto(2, p);
    }
    int32_t GetEscenarioBicho(const Bicho* b) override { return b == Sargento() ? escenarioSargento : 2; }
    bool IsBichoMuerto(const Bicho* b) override { return b == Cabo() && caboMuerto; }
    void SeleccionaPrimerVisor() override { visor.push_back("primero"); }
    void SigueBichoActivo(Bicho* b) override { visor.push_back(b == Sargento() ? "sigue sargento" : "sigue otro"); }
    void CentraActivo(const float p[3]) override
    {
        visor.push_back("centra " + std::to_string(int(p[0])) + " " + std::to_string(int(p[1])));
        moviendo = true;
    }
    void CentraEnBicho(Bicho*) override { visor.push_back("en bicho"); }
    void SitiaActivo(const float p[3], int32_t e) override
    {
        visor.push_back("sitia " + std::to_string(int(p[0])) + " en " + std::to_string(e));
    }
    bool IsActivoMoviendo() override { return moviendo; }
    void DetieneActivo() override { visor.push_back("detiene"); }
    void OrdenaYSitua(int32_t formato, const int32_t r[4]) override
    {
        visor.push_back("formato " + std::to_string(formato) + " " + std::to_string(r[2]));
    }
    void SetZoomActivo(float z) override { visor.push_back("zoom " + std::to_string(int(z * 10))); }
    void VistaSiguienteActivo() override { visor.push_back("siguiente"); }
    void VistaAnteriorActivo() override { visor.push_back("anterior"); }
    bool ProyectaEnActivo(int32_t e, const float p[3], int32_t s[2]) override
    {
        if (e != escenarioVisor) return false;
        s[0] = int32_t(p[0]), s[1] = int32_t(p[1]);
        return true;
    }
    const char* GetTexto(uint32_t id) override { return id == TablaTextos::Identificador("T001") ? "Uno" : "Otro"; }
    void NotificaPantalla(const char* texto) override { notificados.push_back(texto); }
    uint32_t TocaSonido(const char* fichero, bool bucle) override
    {
        sonidos.push_back(std::string(fichero) + (bucle ? " en bucle" : ""));
        activos.push_back(true);
        return uint32_t(activos.size());
    }
    bool IsSonidoActivo(uint32_t m, bool) override { return m >= 1 && m <= activos.size() && activos[m - 1]; }
    void ParaSonido(uint32_t m, bool) override
    {
        parados.push_back(m);
        activos[m - 1] = false;
    }

    static Bicho* Sargento()
    {
        static char sitio;
        return reinterpret_cast<Bicho*>(&sitio);
    }
    static Bicho* Cabo()
    {
        static char sitio;
        return reinterpret_cast<Bicho*>(&sitio);
    }
    static PoligonoMapa* Poligono(int32_t i)
    {
        static char sitios[2];
        return reinterpret_cast<PoligonoMapa*>(&sitios[i]);
    }

    struct Evento {
        int32_t tick;
        uint32_t codigo;
    };
    int32_t tick = 0;
    float sargento[3] = {0.0f, 0.0f, 0.0f};
    float cabo[3] = {0.0f, 0.0f, 0.0f};
    int32_t escenarioSargento = 2;
    int32_t escenarioVisor = 2;
    bool caboMuerto = false;
    bool moviendo = false;
    std::vector<Evento> eventos;
    std::vector<std::string> visor, notificados, sonidos;
    std::vector<bool> activos;
    std::vector<uint32_t> parados;
};

uint32_t Id(const char* nombre4) { return TablaTextos::Identificador(nombre4); }

class OrdenesBriefingTest : public ::testing::Test {
protected:
    void SetUp() override { gestor.Inicializa(); }

    // Loads the tokens (the inside of "ORDENES"); the load's answer.
    int32_t Carga(const std::string& tokens, const std::string& briefing = ".BRIEFING LINEA.TXT")
    {
        return CargaTexto("[ .ORDENES ( " + tokens + " ) " + briefing + " ]");
    }
    int32_t CargaTexto(const std::string& texto)
    {
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        if (fichero == nullptr) return -1;
        const int32_t resultado = ordenes.CargaRaiz(fichero->GetRaiz(), "PRUEBA");
        gestor.LiberaFichero(fichero);
        return resultado;
    }
    void Tick()
    {
        ++juego.tick;
        ordenes.Actualiza();
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) Tick();
    }
    // The tick the first event with that code was fired in; 0 when none was.
    int32_t TickDe(const char* codigo) const
    {
        for (const auto& e : juego.eventos)
            if (e.codigo == Id(codigo)) return e.tick;
        return 0;
    }

    GestorFicherosDatos gestor;
    JuegoNotado juego;
    OrdenesBriefing ordenes{&juego};
};

TEST_F(OrdenesBriefingTest, LeeLasPalabrasSinMayusculasYCadaDolarSepara)
{
    ASSERT_EQ(Carga("antes $ si_controla sobra $ Glog hola $ lanzar_evento FINA $ No_Controla"), 0);
    ASSERT_EQ(ordenes.GetNumOrdenes(), 4);
    EXPECT_EQ(ordenes.GetOrden(0)->tipo, OrdenesBriefing::SI_CONTROLA);
    EXPECT_EQ(ordenes.GetOrden(1)->tipo, OrdenesBriefing::GLOG);
    EXPECT_EQ(ordenes.GetOrden(2)->identificador, Id("FINA"));
    EXPECT_EQ(ordenes.GetOrden(3)->tipo, OrdenesBriefing::NO_CONTROLA);
    EXPECT_STREQ(ordenes.GetBriefing(), "LINEA.TXT");
    // A "$" inside an order's arguments ends it: the order before it is left without its argument.
    EXPECT_NE(Carga("$ ESPERAR_TIEMPO $ 3"), 0);
    EXPECT_FALSE(ordenes.IsCargado());
    EXPECT_EQ(ordenes.GetNumOrdenes(), 0);
}

TEST_F(OrdenesBriefingTest, UnaOrdenPorTickYLasEsperasDeTiempo)
{
    // The tick the event after the first order is fired in.
    const struct {
        const char* primera;
        int32_t tick;
    } casos[] = {
        {"$ GLOG nada", 2},  // an order that does not wait: the next runs in the next tick
        {"$ ESPERAR_TIEMPO 1", 2},  // the tick after the wait started
        {"$ ESPERAR_TIEMPO 0", 2},  // as for n <= 0
        {"$ ESPERAR_TIEMPO -5", 2},  //
        {"$ ESPERAR_TIEMPO 3", 4},  // n ticks after it started
        {"$ ESPERAR_FIN_WAV NADIE", 2},  // no element of that name: the wait ends at once
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primera);
        juego = JuegoNotado{};
        ASSERT_EQ(Carga(std::string(c.primera) + " $ LANZAR_EVENTO FINA"), 0);
        Ticks(10);
        EXPECT_EQ(TickDe("FINA"), c.tick);
        EXPECT_TRUE(ordenes.IsTerminado());
    }
}

TEST_F(OrdenesBriefingTest, ElFinYUnaListaVacia)
{
    ASSERT_EQ(Carga(""), 0);
    EXPECT_FALSE(ordenes.IsEnMarcha());
    Tick();
    EXPECT_TRUE(ordenes.IsEnMarcha());
    EXPECT_TRUE(ordenes.IsTerminado());

    // The last order's element lives until the list has finished, in the tick after it ran.
    ASSERT_EQ(Carga("$ SI_CONTROLA $ PON_TEXTO AVISO T001"), 0);
    Ticks(2);
    EXPECT_TRUE(ordenes.IsControlJugador());
    EXPECT_EQ(ordenes.GetNumElementos(), 1);
    EXPECT_FALSE(ordenes.IsTerminado());
    Tick();
    EXPECT_TRUE(ordenes.IsTerminado());
    EXPECT_EQ(ordenes.GetNumElementos(), 0);
    // The control flag keeps its last value.
    EXPECT_TRUE(ordenes.IsControlJugador());
}

TEST_F(OrdenesBriefingTest, EsperaUnEventoDeSuCodigo)
{
    ASSERT_EQ(Carga("$ ESPERAR_EVENTO ABRE $ LANZAR_EVENTO FINA"), 0);
    Ticks(3);
    ordenes.RecibeEvento(Id("OTRO"));
    Ticks(3);
    EXPECT_EQ(TickDe("FINA"), 0);
    ordenes.RecibeEvento(Id("ABRE"));
    Tick();
    EXPECT_EQ(TickDe("FINA"), 7);
}

TEST_F(OrdenesBriefingTest, EsperaAUnBichoCercaDeUnPunto)
{
    // The sergeant stands on (x, 0, 0) of a scenario; the point is (0, 0, 0) of EXTERIOR.
    const struct {
        float x;
        int32_t escenario;
        bool termina;
    } casos[] = {
        {49.9f, 2, true}, {50.0f, 2, false}, {0.0f, 3, false},  // the same point of another scenario
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        juego = JuegoNotado{};
        juego.sargento[0] = c.x;
        juego.escenarioSargento = c.escenario;
        ASSERT_EQ(Carga("$ ESPERAR_BICHO_CERCA_POS SARGENTO ( 0 0 0 EXTERIOR ) $ LANZAR_EVENTO FINA"), 0);
        Ticks(5);
        EXPECT_EQ(TickDe("FINA") != 0, c.termina);
    }
}

TEST_F(OrdenesBriefingTest, EsperaAUnBichoEnSuSueloOMuerto)
{
    ASSERT_EQ(Carga("$ ESPERAR_BICHO_EN_SECTOR CABO ( 150 0 0 EXTERIOR ) $ LANZAR_EVENTO SUEL "
                    "$ ESPERAR_BICHO_MUERTO CABO $ LANZAR_EVENTO MUER $ ESPERAR_BICHO_MUERTO NADIE "
                    "$ LANZAR_EVENTO NUNC"),
              0);
    Ticks(4);
    EXPECT_EQ(TickDe("SUEL"), 0);  // the corporal is on the other polygon
    juego.cabo[0] = 120.0f;
    Tick();
    EXPECT_EQ(TickDe("SUEL"), 5);
    Ticks(3);
    EXPECT_EQ(TickDe("MUER"), 0);
    juego.caboMuerto = true;
    Ticks(2);
    EXPECT_EQ(TickDe("MUER"), 9);
    // An unknown creature's wait never ends.
    Ticks(20);
    EXPECT_EQ(TickDe("NUNC"), 0);
    EXPECT_TRUE(ordenes.IsEsperando());
}

TEST_F(OrdenesBriefingTest, LosElementosPorSuNombre)
{
    // Two texts of one name: the older goes first; names ignore letter case.
    ASSERT_EQ(Carga("$ PON_TEXTO AVISO T001 $ PON_TEXTO aviso T002 $ QUITA_TEXTO Aviso $ GLOG fin"), 0);
    Ticks(2);
    ASSERT_EQ(ordenes.GetNumElementos(), 2);
    EXPECT_STREQ(static_cast<TextoOrden*>(ordenes.GetElemento(0))->GetTexto(), "Uno");
    Tick();
    ASSERT_EQ(ordenes.GetNumElementos(), 1);
    EXPECT_STREQ(static_cast<TextoOrden*>(ordenes.GetElemento(0))->GetTexto(), "Otro");
    EXPECT_EQ(ordenes.GetElemento(0)->GetTipo(), ElementoOrden::TEXTO);

    // A text or a mark never finishes: waiting on its name waits for ever.
    ASSERT_EQ(Carga("$ PON_MARCA_GRAFICA CRUZ SARGENTO $ ESPERAR_FIN_WAV CRUZ $ GLOG fin"), 0);
    Ticks(10);
    EXPECT_TRUE(ordenes.IsEsperando());
    EXPECT_EQ(ordenes.GetElemento(0)->GetTipo(), ElementoOrden::MARCA);
}

TEST_F(OrdenesBriefingTest, LosSonidos)
{
    ASSERT_EQ(Carga("$ LANZAR_WAV VOZ voz.wav $ ESPERAR_FIN_WAV voz $ LANZAR_EVENTO FINV "
                    "$ LANZAR_WAV_LOOP FONDO lluvia.wav $ FINALIZAR_WAV FONDO $ GLOG fin"),
              0);
    Ticks(5);
    EXPECT_EQ(TickDe("FINV"), 0);
    ASSERT_EQ(ordenes.GetNumElementos(), 1);
    juego.activos[0] = false;  // the voice ends
    Tick();
    EXPECT_EQ(ordenes.GetNumElementos(), 0);  // the wait deleted it
    Ticks(3);
    EXPECT_EQ(TickDe("FINV"), 6);  // a wait that ends lets the next order run in the same tick
    EXPECT_EQ(juego.sonidos, (std::vector<std::string>{"voz.wav", "lluvia.wav en bucle"}));
    // Deleting a sound that still plays stops it; the finished voice was not stopped again.
    EXPECT_EQ(juego.parados, (std::vector<uint32_t>{2}));
}

TEST_F(OrdenesBriefingTest, LasOrdenesDelVisor)
{
    ASSERT_EQ(Carga("$ SELECCIONAR_VISOR $ ENGANCHA_VISOR_EN_BICHO SARGENTO $ ENGANCHA_VISOR_EN_BICHO NADIE "
                    "$ DESENGANCHA_VISOR $ SET_FORMATO_VISORES 3 $ SET_ZOOM_VISOR 1.5 $ SET_NEXT_CAMARA_VISOR "
                    "$ SET_PREV_CAMARA_VISOR $ VISOR_PON_EN_POS ( 150 5 0 EXTERIOR ) $ VISOR_PON_EN_POS NADIE "
                    "$ VISOR_VE_A_POS NADIE $ LANZAR_EVENTO FINA"),
              0);
    Ticks(14);
    // The glide to an unknown creature goes to the origin, and waits for the viewer's motion.
    EXPECT_EQ(juego.visor, (std::vector<std::string>{"primero", "sigue sargento", "detiene", "formato 3 0", "zoom 15",
                                                     "siguiente", "anterior", "sitia 150 en 2", "centra 0 0"}));
    EXPECT_EQ(TickDe("FINA"), 0);
    juego.moviendo = false;
    Tick();
    EXPECT_EQ(TickDe("FINA"), 15);
}

TEST_F(OrdenesBriefingTest, NotificaYControla)
{
    ASSERT_EQ(Carga("$ SI_CONTROLA $ NOTIFICA_BRIEFING LISTO $ NO_CONTROLA"), 0);
    Tick();
    EXPECT_TRUE(ordenes.IsControlJugador());
    Tick();
    EXPECT_EQ(juego.notificados, (std::vector<std::string>{"LISTO"}));
    Tick();
    EXPECT_FALSE(ordenes.IsControlJugador());
}

TEST_F(OrdenesBriefingTest, LaCruzRojaSobreElBichoEnElVisor)
{
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(200, 200, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    const auto Pixel = [&](int32_t x, int32_t y) {
        GEVistaSuperficie* vista = nullptr;
        if (superficie.Bloquea(vista) != 0) return uint16_t(0);
        const uint16_t p = *reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + x * 2);
        superficie.Desbloquea(vista);
        return p;
    };
    juego.sargento[0] = 100.0f, juego.sargento[1] = 80.0f;
    ASSERT_EQ(Carga("$ PON_MARCA_GRAFICA CRUZ SARGENTO $ PON_MARCA_GRAFICA NADA NADIE $ GLOG fin"), 0);
    Ticks(3);
    lienzo.RellenaRect(GERect{0, 0, 200, 200}, 0, 1);
    ordenes.Pinta(lienzo);
    EXPECT_EQ(Pixel(100, 80), 0xF800);
    EXPECT_EQ(Pixel(90, 70), 0xF800);
    EXPECT_EQ(Pixel(110, 70), 0xF800);
    EXPECT_EQ(Pixel(100, 70), 0);
    // A viewer on another scenario shows no cross.
    juego.escenarioVisor = 5;
    lienzo.RellenaRect(GERect{0, 0, 200, 200}, 0, 1);
    ordenes.Pinta(lienzo);
    EXPECT_EQ(Pixel(100, 80), 0);
}

TEST_F(OrdenesBriefingTest, LoQueNoCarga)
{
    const std::string largo(33, 'A');
    const struct {
        const char* caso;
        std::string texto;
    } casos[] = {
        {"sin ORDENES", "[ .BRIEFING LINEA.TXT ]"},
        {"sin BRIEFING", "[ .ORDENES ( $ SI_CONTROLA ) ]"},
        {"palabra desconocida", "[ .ORDENES ( $ SI_CONTROLA $ BAILA ) .BRIEFING B ]"},
        {"sin argumentos", "[ .ORDENES ( $ LANZAR_EVENTO ) .BRIEFING B ]"},
        {"un argumento de dos", "[ .ORDENES ( $ PON_TEXTO AVISO ) .BRIEFING B ]"},
        {"posicion de tres", "[ .ORDENES ( $ VISOR_PON_EN_POS ( 1 2 3 ) ) .BRIEFING B ]"},
        {"escenario desconocido", "[ .ORDENES ( $ VISOR_PON_EN_POS ( 1 2 3 SOTANO ) ) .BRIEFING B ]"},
        {"sin suelo", "[ .ORDENES ( $ VISOR_PON_EN_POS ( -1 2 3 EXTERIOR ) ) .BRIEFING B ]"},
        {"nombre largo", "[ .ORDENES ( $ LANZAR_WAV " + largo + " voz.wav ) .BRIEFING B ]"},
        {"briefing largo", "[ .ORDENES ( $ SI_CONTROLA ) .BRIEFING " + largo + " ]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_NE(CargaTexto(c.texto), 0);
        EXPECT_FALSE(ordenes.IsCargado());
        EXPECT_EQ(ordenes.GetNumOrdenes(), 0);
        Tick();
        EXPECT_FALSE(ordenes.IsEnMarcha());
    }

    // The file's name: over-long or out of the data folder, it is refused before any read.
    GestorFicherosDatos* anterior = g_GestorFicherosDatos;
    g_GestorFicherosDatos = &gestor;
    EXPECT_NE(ordenes.Carga(std::string(260, 'N').c_str()), 0);
    EXPECT_NE(ordenes.Carga("..\\..\\ORDENES.TXT"), 0);
    EXPECT_NE(ordenes.Carga("C:ORDENES.TXT"), 0);
    EXPECT_NE(ordenes.Carga("NO_EXISTE.TXT"), 0);
    EXPECT_FALSE(ordenes.IsCargado());
    g_GestorFicherosDatos = anterior;
}

}  // namespace
