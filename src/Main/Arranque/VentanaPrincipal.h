// The program's one window. It embeds the display device and starts it on the window. It turns the
// platform's events into calls on the display (losing and regaining the screen, following the
// desktop) and on its input receiver, the mouse manager, and once per frame polls the cursor,
// because its event handling does not take mouse motion. Start-up constructs it as a local
// object, creates the window and keeps it to shutdown.
#pragma once

#include <cstdint>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "Main/Arranque/PantallaVentana.h"
#include "platform/Plataforma.h"

class ReceptorEntrada;

class VentanaPrincipal {
public:
    static constexpr uint32_t kBitCreada = 0x1;
    static constexpr const char* kTitulo = "Brandolar 2";
    // Codes of `Crea`.
    static constexpr int kErrorVentana = 1, kErrorYaExiste = 3;

    // sustituta: what the window's events drive; null for the window's own display device (tests
    // give a stand-in).
    explicit VentanaPrincipal(PantallaVentana* pantalla = nullptr);
    ~VentanaPrincipal();
    VentanaPrincipal(const VentanaPrincipal&) = delete;
    VentanaPrincipal& operator=(const VentanaPrincipal&) = delete;

    // Opens the window and starts the display device on it in the requested mode. Returns 0 on
    // success, 1 when the window could not be made, 3 while another main window exists, else the
    // device's code. The window is shown and focused even when the device did not start. The
    // command line is not used.
    int Crea(const char* lineaComandos, int mostrar, const ModoVideo& modo, ReceptorEntrada* receptor);
    void Destruye();

    // Handles one platform event; true when the event goes on to the system's own handling (for
    // the screen saver's request: it may start), false when the window consumed it.
    bool ProcesaEvento(const plataforma::EventoPlataforma& evento);
    // The per-frame poll of the cursor, and the volume re-adjustment after an activation.
    void Actualiza();

    // Display forwarders: true when the display reported a failure.
    int GetModoVideo(ModoVideo& modo) const;
    bool SetModoVideo(const ModoVideo& modo);
    bool Suspende();
    bool Restaura();
    bool Reanuda();
    bool SetPantallaCompleta(bool pantallaCompleta);

    void IniciaAjusteVolumen();
    void CapturaRaton();
    bool LiberaCapturaRaton();
    bool TieneFoco() const;
    // Open and close the platform's text input around text entry.
    void ActivaIME();
    void DesactivaIME();

    // The application switches closing off while a game loads.
    void SetCierrePermitido(bool permitido) { cierrePermitido = permitido; }
    bool IsCierrePermitido() const { return cierrePermitido; }
    bool IsCreada() const { return (banderas & kBitCreada) != 0; }
    ReceptorEntrada* GetReceptor() const { return receptor; }
    GEDispositivoGrafico& GetDispositivo() { return dispositivo; }
    bool IsRatonDentro() const { return ratonDentro; }

private:
    enum class EstadoVentana : int8_t { SinCrear, Abierta, Destruida };

    int AbreVentana(const ModoVideo& modo);
    bool IsPantallaCompletaEnCurso() const;
    void PasoAjusteVolumen();

    // The event handling, one function per kind of event.
    void CambiaTamano(plataforma::TipoEvento tipo);
    void Activa(bool activa);
    void Cierra();
    void CambianAjustesEscritorio();
    void SeMueve(int32_t x, int32_t y);
    void CambiaPantalla();
    bool IsSalvapantallasPermitido() const;
    void Tecla(const plataforma::EventoPlataforma& evento);
    void Caracter(const plataforma::EventoPlataforma& evento);
    void Boton(const plataforma::EventoPlataforma& evento);
    void Rueda(const plataforma::EventoPlataforma& evento);
    void PierdeCaptura();

    uint32_t banderas = 0;
    GEDispositivoGrafico dispositivo;
    PantallaDispositivo pantallaDispositivo{dispositivo};
    PantallaVentana* pantalla;
    EstadoVentana ventana = EstadoVentana::SinCrear;
    ReceptorEntrada* receptor = nullptr;
    bool cierrePermitido = true;
    bool liberandoCaptura = false;
    bool ratonDentro = false;
    int32_t ultimoX = 0, ultimoY = 0;
    bool ajusteVolumenActivo = false;
    uint32_t contadorAjusteVolumen = 0;
};

// Points to the main window while it exists.
extern VentanaPrincipal* g_VentanaPrincipal;

// Where the loop hands each platform event: the main window's handling while it exists; true when
// the event goes on to the system's own handling.
bool ProcedimientoVentana(const plataforma::EventoPlataforma& evento);

// The x a moving window is given: a multiple of 4 plus 1 when positive, minus 3 when negative,
// from x / 4 truncated toward zero; 0 stays 0.
constexpr int32_t AjustaXVentana(int32_t x)
{
    if (x == 0) return 0;
    return x > 0 ? (x / 4) * 4 + 1 : (x / 4) * 4 - 3;
}

// Clipboard text: copying writes the text; pasting copies at most size - 1 characters and always
// ends the buffer with a zero. Both answer 0 when the clipboard cannot be used.
int CopiaAlPortapapeles(const char* texto);
int PegaDelPortapapeles(char* buffer, int32_t tamano);

// Changes the display to width x height at 16 bits, keeping full screen or windowed.
void CambiaTamanoVentana(int32_t ancho, int32_t alto);

// Clears the mouse manager's press and double-click state, when the manager exists.
void ReiniciaRaton();
// Gives the application object the cursor position, unless input is played back.
void SincronizaPosicionRaton();

// Applies the options' volumes again to the streamed and the static sounds, each when its manager
// exists.
void AjustaVolumenesSonido();
