// The missions window: after a profile is chosen, the player picks the difficulty (three buttons,
// kept with the profile and made the game's at once) and one of the campaign missions the profile
// may play at it, or types a mission code, and starts it. A row in preview shows "PREV" after its
// title and starts as a preview, which the profile does not record as the mission being played. A
// code starts its mission at the code's own difficulty. The window also leads to the saved games,
// the decorations and a played mission's recorded score, and shows the profile's name and rank.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_ElementoLista.h"

class GEImagen;
class PantallaFrontal;
class V_BarraB;
class V_Boton;
class V_Lista;
class V_VentanaConfirmacion;
struct EntradaMision;
struct ResultadoMision;

// One campaign mission the profile may play: its title (with the preview text when it is a
// preview at the chosen difficulty), its name and folder, and per difficulty its state and codes.
class V_ElementoMision : public V_ElementoLista {
public:
    enum Estado : int32_t { NO_JUGABLE = 0, JUGABLE = 1, PREVIA = 2 };

    int32_t Crea(const FuenteVentana* fuente, const EntradaMision& entrada, const ResultadoMision& resultado,
                 int32_t dificultad);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return titulo.c_str(); }
    const FuenteVentana* GetFuente() override { return fuente; }

    const std::string& GetFicheroMision() const { return ficheroMision; }
    const std::string& GetCarpeta() const { return carpeta; }
    int32_t GetEstado(int32_t dificultad) const;
    const char* GetClave(int32_t dificultad) const;

private:
    std::string titulo, ficheroMision, carpeta;
    std::array<int32_t, 3> estado{};
    std::array<const char*, 3> claves{};  // the mission list's
    const FuenteVentana* fuente = nullptr;
};

// The typed mission code: at most five characters; its edit line draws it.
class V_ElementoClave : public V_ElementoLista {
public:
    static constexpr uint32_t LONGITUD_MAX = 5;
    static constexpr int32_t ANCHO_EDICION = 100;

    int32_t Crea(const FuenteVentana* fuente);
    const char* GetTexto() override { return texto.c_str(); }
    uint32_t GetLongitudMax() override { return LONGITUD_MAX; }
    int32_t GetAnchoMax() override { return ANCHO_EDICION; }
    void SetTexto(const char* nuevo) override { texto = nuevo ? nuevo : ""; }
    const FuenteVentana* GetFuente() override { return fuente; }

private:
    std::string texto;
    const FuenteVentana* fuente = nullptr;
};

class V_MenuMisiones : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\MISSIONS.GRL";
    static constexpr const char* kFondo = "BackGround";
    enum BotonMisiones : int32_t { EMPEZAR = 0, PARTIDAS, CONDECORACIONES, FACIL, NORMAL, DIFICIL, NUM_BOTONES };
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    // One wheel notch; Shift multiplies the steps by eight.
    static constexpr int32_t PASO_RUEDA = 120, FACTOR_SHIFT = 8;
    // The answers the popup replays: the second data pack's question and the wrong-code notice.
    static constexpr int32_t AVISO_SEGUNDO_PACK = 1, AVISO_CLAVE = 2;

    ~V_MenuMisiones() override;
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // Both lists (the code entry editing at once), the background and images, the profile's
    // difficulty, which fills the list; the session's current mission cleared.
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The input device's menu commands: 0 back, 1 start the selected row, 4 up, 5 down.
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    // Nothing when it is the chosen one already; else kept with the active profile, made the
    // game's, and the list rebuilt with the missions playable at it.
    void SeleccionaDificultad(int32_t dificultad);
    void IniciaSeleccionada();
    void IniciaPorClave();
    // The selected row's recorded score at the chosen difficulty, when it is playable and has
    // results there: the values go to the score window and the score display shows; the row is
    // selected again when the window comes back. Whether it showed.
    bool MuestraPuntuacion();

    int32_t GetDificultad() const { return dificultad; }
    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }
    V_Lista* GetLista() const { return lista; }
    V_Lista* GetEntradaClave() const { return entradaClave; }
    V_BarraB* GetBarra() const { return barra; }
    V_VentanaConfirmacion* GetConfirmacion() const { return confirmacion; }

private:
    // Enter: the code when one is typed, else the selected row.
    void Empieza();
    // The typed code, when it holds a character other than a blank; null otherwise.
    const char* GetClaveEscrita() const;
    void Vuelve();
    void DaImagenesDificultad();
    GEImagen* Imagen(const char* nombre) const;
    void PintaImagen(GELienzo& lienzo, const char* nombre, int32_t x, int32_t y) const;

    PantallaFrontal* frontal = nullptr;
    FuenteGE fuenteLista;
    V_Boton* botones[NUM_BOTONES] = {};  // children: the window owns them
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
    V_BarraB* barra = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
    V_Lista* entradaClave = nullptr;  // a child while shown
    int32_t dificultad = -1;
    bool primeraRueda = false;
    int32_t filaVuelta = -1;  // the row to select again after a score; -1 none
};
