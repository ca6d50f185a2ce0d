// The screen drawn while a mission is loaded from its mission file, while a saved game is loaded
// and while a game is saved. Loading runs without returning to the frame loop, so the code that
// loads reports its progress as a phase and a percentage of that phase; the screen turns that into
// a total through a table of phases with weights, draws itself straight to the display and pumps
// the window messages. A mission may bring its own load screen (a background, images that appear
// as the load advances and a bar); otherwise the standard one shows a burning fuse whose spark
// moves as the load advances. One screen exists from start-up to exit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GEFuente;
class GEImagen;
class GELibreriaGrafica;
class GELienzo;

// The kinds of operation a load screen follows.
enum TipoCarga : int32_t { CARGA_NINGUNA = -1, CARGA_MISION = 0, CARGA_PARTIDA = 1, GRABA_PARTIDA = 2 };

// Phases of each table, by position.
enum FaseCargaMision : int32_t {
    FCM_CARGAMSBFILE,
    FCM_VARIOS,
    FCM_SECTORES,
    FCM_ESCENARIOS,
    FCM_BICHOS,
    FCM_ENTES,
    FCM_INTENDENCIA,
    FCM_SUPRAINTERFAZ
};
enum FaseCargaPartida : int32_t {
    FCP_CARGABINARYFILE,
    FCP_VARIOS,
    FCP_SECTORES,
    FCP_ESCENARIOS,
    FCP_BICHOS,
    FCP_LISTASBICHOS,
    FCP_ENTES,
    FCP_LISTAENTES,
    FCP_INTENDENCIA,
    FCP_SUPRAINTERFAZ
};
enum FaseGrabaPartida : int32_t {
    FGP_SISTEMAVENTANAS,
    FGP_ESCENARIOS,
    FGP_BICHOS,
    FGP_LISTASBICHOS,
    FGP_ENTES,
    FGP_LISTAENTES,
    FGP_SUPRAINTERFAZ,
    FGP_GVENTANASVISOR,
    FGP_ESCRIBIENDODISCO
};

struct FaseCarga {
    const char* nombre;
    int32_t peso;  // percent of the whole operation
};
using TablaFasesCarga = std::vector<FaseCarga>;

// The phase table of an operation kind (0, 1 or 2); null for any other.
const TablaFasesCarga* GetTablaFasesCarga(int32_t tipo);

// What the screen needs of the program around it (the display, the window messages, the
// application's measuring state and its network notice). The program fills it at start-up; while
// none is given the screen keeps its counts and draws nothing.
class ServiciosPantallaCarga {
public:
    virtual ~ServiciosPantallaCarga() = default;
    // A canvas over the locked display (its size the mode's); false when there is nothing to draw on.
    virtual bool EmpiezaFotograma(GELienzo& lienzo) = 0;
    // Unlocks the display and shows the frame.
    virtual void MuestraFotograma() = 0;
    // Drains the window messages while a load runs.
    virtual void BombeaMensajes() = 0;
    // The application's speed measurement runs or has just ended (its state 1 or 2).
    virtual bool IsMidiendo() = 0;
    // Recorded input is played back and the application's draw switch is off.
    virtual bool IsReproduccionSinPintar() = 0;
    // The application's network notice while a game loads (nothing outside a network game): the
    // other players are told this peer is still at work, so their wait starts again.
    virtual void AvisaCargaRed() = 0;
    // The font of the measuring notice; null when none is loaded.
    virtual GEFuente* GetFuente() = 0;
};

class PantallaCarga {
public:
    static constexpr const char* kLibreria = "DATA\\INTERFAZ\\SAVELOAD.GRL";
    static constexpr int32_t NUM_CHISPAS = 9;
    // The fuse and its spark, from the picture's top-left corner.
    static constexpr int32_t MECHA_X = 176, MECHA_Y = 347, TITULO_X = 125, TITULO_Y = 305;
    static constexpr int32_t MECHA_MINIMA = 20;

    // One image of a mission's own load screen.
    struct ImagenPersonal {
        GEImagen* imagen = nullptr;
        int32_t x = 0, y = 0;
    };

    PantallaCarga();
    ~PantallaCarga();
    PantallaCarga(const PantallaCarga&) = delete;
    PantallaCarga& operator=(const PantallaCarga&) = delete;

    // Resets the phase state; always 0.
    int32_t Inicializa();
    // Frees the libraries and the mission's images.
    void Libera();
    void PonServicios(ServiciosPantallaCarga* s) { servicios = s; }

    // A mission load of `tipo` (0), with the mission's own screen when the mission list names one
    // for it (folder and name may be null: the standard screen).
    void Inicia(int32_t tipo, const char* carpeta, const char* nombre);
    // A saved-game load (1) or a save (2) (also 0) with the standard screen.
    void IniciaPartida(int32_t tipo);
    // Progress of `fase` at `porcentaje` of it; ignored unless `tipo` is the current kind.
    void ActualizaProgreso(int32_t tipo, int32_t fase, int32_t porcentaje);
    // Progress of the phase under way (the last reported), when there is one.
    void ActualizaPendiente(int32_t porcentaje);
    void Termina();
    // Fades the current screen out before a load.
    void Funde();

    // Reads a mission's load-screen file (in the mission's folder under "DATA\MISIONES\"): true
    // when it has its images list.
    bool LeeFicheroCarga(const char* carpeta, const char* fichero);
    void Pinta();
    void PintaPersonalizada();

    // The state, for the program and its tests.
    int32_t GetTotal() const { return hecho + parcial; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetFase() const { return fase; }
    int32_t GetHecho() const { return hecho; }
    bool IsPersonalizada() const { return personalizada; }
    bool IsMidiendo() const { return midiendo; }
    int32_t GetChispa() const { return chispa; }
    int32_t GetNumImagenes() const { return static_cast<int32_t>(imagenes.size()); }
    // How many of the mission's images the last custom drawing showed.
    int32_t GetImagenesMostradas() const { return imagenesMostradas; }
    // Frames drawn since the program started (a frame is drawn only when the display is there).
    int32_t GetFotogramas() const { return fotogramas; }

private:
    void EmpiezaTabla(int32_t nuevoTipo);
    bool CargaLibreria();
    void LiberaImagenes();
    void PintaEstandar(GELienzo& lienzo);
    void PintaMedicion(GELienzo& lienzo);
    void Muestra();

    bool configurada = false;
    const TablaFasesCarga* tabla = nullptr;
    int32_t hecho = 0;
    int32_t fase = -1;
    int32_t parcial = 0;
    int32_t tipo = CARGA_NINGUNA;
    int32_t ultimoPintado = 0;
    bool pintadoAlgunaVez = false;
    int32_t fasePendiente = -1;
    std::unique_ptr<GELibreriaGrafica> libreria;
    bool midiendo = false;
    bool notifica = true;
    int32_t ultimoNotificado = 0;
    bool personalizada = false;
    std::unique_ptr<GELibreriaGrafica> libreriaMision;
    GEImagen* fondo = nullptr;
    std::vector<ImagenPersonal> imagenes;
    std::string carpetaMision, nombreMision;
    GEImagen* fondoBarra = nullptr;
    GEImagen* rellenoBarra = nullptr;
    int32_t chispa = 1;
    int32_t imagenesMostradas = 0;
    int32_t fotogramas = 0;
    ServiciosPantallaCarga* servicios = nullptr;
};

// The one load screen, created by start-up.
extern PantallaCarga* g_PantallaCarga;
