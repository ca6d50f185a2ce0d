// The save and load windows over the campaign's surroundings: the slots each lists, the unused
// slot the save window adds, naming a slot in place, the question before a used slot is written
// over, a slot described only once its game is saved, and a slot that cannot be loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Juego/Mision/CampanaPrueba.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "frontend/Menus/V_VentanasPartidas.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

using prueba_campana::EntornoCampana;

EventoInput Evento(int32_t tipo, int32_t param1 = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = param1;
    return e;
}
EventoInput Tecla(int32_t tecla) { return Evento(EVT_TECLA_PULSADA, tecla); }

class AplicacionPrueba : public AplicacionSesion {
public:
    void PideIniciarMision(const char*, const char*, bool) override {}
    void PideComandoDosTextos(const char*, const char*) override {}
    void PideComandoTresTextos(const char*, const char*, const char*, int32_t, int32_t) override {}
    void PideRolling(const char*, const char*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
    void PideCargarPartida(const char* f) override { pedidos.push_back(std::string("cargar ") + f); }
    void PideGrabarPartida(const char* f) override { pedidos.push_back(std::string("grabar ") + f); }
    void PideCargaRed() override {}
    void SetCursorVisible(bool) override {}

    std::vector<std::string> pedidos;
};

// The screen: its loads go through the session, as the front end's do.
class PantallaPrueba : public PantallaMenu, public PantallaPartidas {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = 640, h = 480; }
    void ReiniciaRaton() override {}
    void CargaLibreria(const char* f, const char*) override { pedidos.push_back(std::string("libreria ") + f); }
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    GEFuente* GetFuentePartidas() const override { return fuente; }
    bool CargaPartidaSlot(int32_t slot) override { return g_SesionJugador->CargaPartidaSlot(slot); }
    bool CargaRapida() override { return g_SesionJugador->CargaRapida(); }
    void VuelveDePartidas() override { pedidos.push_back("vuelve"); }

    GEFuente* fuente = nullptr;
    std::vector<std::string> pedidos;
};

const char* const kTextos = "DEFA Jugador\r\nUNUS Libre\r\nCONF Seguro\r\nLERR Mal\r\n";

class VentanasPartidasTest : public EntornoCampana {
protected:
    void SetUp() override
    {
        // The demo's list font: an edit line takes only the characters its font draws.
        SistemaFicheros demo;
        ASSERT_EQ(demo.Inicializa(BRDL_DIR_DEMO), 0);
        SistemaFicheros* anterior = g_SistemaFicheros;
        g_SistemaFicheros = &demo;
        fuente = GEFuente::Crea("DATA\\FONTS\\Font_12_Color.fnc");
        g_SistemaFicheros = anterior;
        ASSERT_TRUE(fuente && fuente->IsCargada());
        EntornoCampana::SetUp();
        pantalla.fuente = fuente.get();
        textos.CargaDeMemoria(kTextos, std::char_traits<char>::length(kTextos));
        sesion.PonCampana(&campana);
        sesion.PonAplicacion(&aplicacion);
        perfiles.Inicializa();
        sesion.SetPerfil(0);
        ASSERT_EQ(grabar.Crea(&pantalla, &pantalla, V_VentanaMenu::DUENO_MENU_JUEGO, "MSGA", {0, 0, 640, 480}), 0);
        ASSERT_EQ(cargar.Crea(&pantalla, &pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MSGA", {0, 0, 640, 480}), 0);
    }

    ProgresoCampana& Perfil() { return *perfiles.BuscaProgreso(0); }
    void Usa(int32_t ranura, const char* nombre) { Perfil().SetRanura(ranura, nombre, "01/02/03", "10:20:30"); }
    struct Fila {
        std::string nombre;
        bool usada;
        int32_t ranura;
        bool operator==(const Fila&) const = default;
    };
    static std::vector<Fila> Filas(V_Lista* l)
    {
        std::vector<Fila> filas;
        for (int32_t i = 0; l && i < l->GetCuenta(); ++i) {
            auto* e = static_cast<V_ElementoPartida*>(l->GetElemento(i));
            filas.push_back({e->GetNombre(), e->IsUsada(), e->GetRanura()});
        }
        return filas;
    }
    void Escribe(const char* texto)
    {
        for (const char* c = texto; *c; ++c) grabar.ProcesaTecla(0, Evento(EVT_CARACTER, *c));
    }
    std::string Slot(int32_t ranura) const
    {
        char n[SesionJugador::kTamNombreFichero];
        sesion.GetNombrePartidaSlot(ranura, n, sizeof n);
        return n;
    }

    std::unique_ptr<GEFuente> fuente;
    PerfilesSesion campana;
    AplicacionPrueba aplicacion;
    PantallaPrueba pantalla;
    V_VentanaGrabar grabar;
    V_VentanaCargar cargar;
};

// The save window always ends with an unused slot, added to the record when the last is used; the
// load window lists the record's slots as they are. Without a profile both lists stay empty.
TEST_F(VentanasPartidasTest, TheSlotsEachWindowLists)
{
    const int32_t n = Perfil().GetNumRanuras();
    ASSERT_GT(n, 2);
    struct Caso {
        std::vector<int32_t> usadas;
        int32_t filasGrabar, filasCargar;
    };
    std::vector<int32_t> todas;
    for (int32_t i = 0; i < n; ++i) todas.push_back(i);
    const Caso casos[] = {{{}, n, n}, {{0, 1}, n, n}, {todas, n + 1, n}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usadas.size());
        for (int32_t i : c.usadas) Usa(i, ("P" + std::to_string(i)).c_str());
        cargar.CentraVentanaEnPantalla();
        EXPECT_EQ(cargar.GetLista()->GetCuenta(), c.filasCargar);
        cargar.Retira();
        grabar.CentraVentanaEnPantalla();
        const std::vector<Fila> filas = Filas(grabar.GetLista());
        ASSERT_EQ(static_cast<int32_t>(filas.size()), c.filasGrabar);
        EXPECT_EQ(filas.back(), (Fila{"Libre", false, c.filasGrabar - 1}));
        if (!c.usadas.empty()) EXPECT_EQ(filas[0], (Fila{"P0", true, 0}));
        EXPECT_EQ(grabar.GetLista()->GetIndiceSeleccionado(), c.filasGrabar - 1);  // the last selected
        EXPECT_EQ(Perfil().GetNumRanuras(), c.filasGrabar);
        grabar.Retira();
    }
    sesion.SetPerfil(-1);
    grabar.CentraVentanaEnPantalla();
    cargar.CentraVentanaEnPantalla();
    EXPECT_EQ(grabar.GetLista()->GetCuenta(), 0);
    EXPECT_EQ(cargar.GetLista()->GetCuenta(), 0);
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_EQ(grabar.GetLista()->GetEditado(), nullptr);
}

// A slot is named in place and its game queued; the slot is described in the profiles file only
// when that save is reported done, so a failed save leaves it unused and the file as it was.
TEST_F(VentanasPartidasTest, ASlotIsDescribedOnlyOnceItsGameIsSaved)
{
    grabar.CentraVentanaEnPantalla();
    const int32_t ranura = grabar.GetSeleccionada()->GetRanura();
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    ASSERT_NE(grabar.GetLista()->GetEditado(), nullptr);
    Escribe("Puente");
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_EQ(grabar.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(aplicacion.pedidos, std::vector<std::string>{"grabar " + Slot(ranura)});
    EXPECT_TRUE(grabar.GetSeleccionada()->IsUsada());
    EXPECT_FALSE(grabar.GetSeleccionada()->GetFecha().empty());
    EXPECT_FALSE(Perfil().GetRanura(ranura)->descripcion.has_value());

    // The save failed: nothing recorded, the profiles file untouched.
    const std::vector<uint8_t> antes = prueba_campana::LeeBytes(RutaPerfiles());
    sesion.PartidaGrabada(Slot(ranura).c_str(), false);
    EXPECT_FALSE(Perfil().GetRanura(ranura)->descripcion.has_value());
    EXPECT_EQ(prueba_campana::LeeBytes(RutaPerfiles()), antes);
    // A late answer for another file, or a second answer, records nothing either.
    sesion.PartidaGrabada(Slot(ranura).c_str(), true);
    EXPECT_FALSE(Perfil().GetRanura(ranura)->descripcion.has_value());

    // Saved again, and this time done.
    grabar.Retira();
    grabar.CentraVentanaEnPantalla();
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    Escribe("Puente");
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    sesion.PartidaGrabada(Slot(ranura + 1).c_str(), true);
    EXPECT_FALSE(Perfil().GetRanura(ranura)->descripcion.has_value());
    sesion.PartidaGrabada(Slot(ranura).c_str(), true);
    ASSERT_TRUE(Perfil().GetRanura(ranura)->descripcion.has_value());
    EXPECT_EQ(*Perfil().GetRanura(ranura)->descripcion, "Puente");
    Perfiles leidos;
    leidos.PonSistemaFicheros(&sistema);
    ASSERT_EQ(leidos.Lee(), Perfiles::LEIDO);
    ASSERT_TRUE(leidos.BuscaProgreso(0)->GetRanura(ranura)->descripcion.has_value());
    EXPECT_EQ(*leidos.BuscaProgreso(0)->GetRanura(ranura)->descripcion, "Puente");
}

// A used slot is written over only after a yes; Esc while naming ends the naming, not the window.
TEST_F(VentanasPartidasTest, OverwritingAsksAndEscWhileNamingStays)
{
    Usa(0, "Viejo");
    grabar.CentraVentanaEnPantalla();
    grabar.GetLista()->Selecciona(0);
    const auto pulsa = [&] { grabar.Comando(grabar.GetBotonGrabar(), V_Boton::COMANDO_IZQUIERDO, 1); };
    pulsa();
    EXPECT_TRUE(grabar.IsPreguntaPendiente());
    EXPECT_EQ(grabar.GetLista()->GetEditado(), nullptr);
    grabar.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_NO);
    pulsa();
    EXPECT_FALSE(grabar.IsPreguntaPendiente());
    EXPECT_EQ(grabar.GetLista()->GetEditado(), nullptr);

    pulsa();
    grabar.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_SI);
    pulsa();
    ASSERT_NE(grabar.GetLista()->GetEditado(), nullptr);
    Escribe("Nuevo");
    EXPECT_TRUE(grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE)));
    EXPECT_EQ(grabar.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(grabar.GetSeleccionada()->GetNombre(), "Viejo");
    EXPECT_TRUE(aplicacion.pedidos.empty());
    EXPECT_TRUE(pantalla.pedidos.empty() || pantalla.pedidos.back() != "vuelve");

    // Not naming, Esc and the right button go back.
    pantalla.pedidos.clear();
    grabar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    grabar.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO, 5));
    EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{"vuelve", "vuelve"}));
}

// Only a used slot loads; one whose file is missing says so and the window stays.
TEST_F(VentanasPartidasTest, LoadingASlot)
{
    Usa(0, "Uno");
    Usa(1, "Dos");
    std::filesystem::create_directories(carpeta / "OUTPUT");
    prueba_campana::EscribeBytes(carpeta / "OUTPUT" / "P0000001.SAV", {1, 2, 3});
    cargar.CentraVentanaEnPantalla();
    V_Lista* l = cargar.GetLista();
    struct Caso {
        int32_t fila;
        std::vector<std::string> pedidos;
        bool aviso;
    };
    const Caso casos[] = {
        {2, {}, false},  // unused
        {0, {}, true},  // no file
        {1, {"cargar " + Slot(1)}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        aplicacion.pedidos.clear();
        l->Selecciona(c.fila);
        EXPECT_TRUE(cargar.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER)));
        EXPECT_EQ(aplicacion.pedidos, c.pedidos);
        EXPECT_EQ(cargar.IsPreguntaPendiente(), c.aviso);
        if (c.aviso) {
            EXPECT_STREQ(cargar.GetPregunta()->texto, "Mal");
            cargar.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_OK);
            cargar.Comando(nullptr, V_VentanaCargar::AVISO_CARGA, 0);
            EXPECT_FALSE(cargar.IsPreguntaPendiente());
        }
        EXPECT_EQ(cargar.GetLista(), l);
    }
    // No quick save: the notice again.
    cargar.Comando(cargar.GetBotonRapida(), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_TRUE(cargar.IsPreguntaPendiente());
}

}  // namespace
