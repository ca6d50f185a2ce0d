#include "Main/Input/GestorRaton.h"

#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"
#include "base/ServiciosBase.h"
#include "platform/Plataforma.h"

GestorRaton* g_GestorRaton = nullptr;

namespace {

constexpr int32_t kTeclaEsc = 27, kTeclaInicio = 36, kTeclaFin = 35, kTeclaIzquierda = 37, kTeclaDerecha = 39;
constexpr int32_t kTiposPulsacion[3][2] = {{EVT_IZQUIERDO_PULSADO, EVT_IZQUIERDO_DOBLE},
                                           {EVT_CENTRAL_PULSADO, EVT_CENTRAL_DOBLE},
                                           {EVT_DERECHO_PULSADO, EVT_DERECHO_DOBLE}};

// Client positions are taken as signed 16-bit values, as recordings and screens expect them.
int32_t Con16Bits(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

int32_t Modificadores()
{
    int32_t m = 0;
    if (GetTeclaEstado(plataforma::vk::SHIFT) & 0x8000) m |= MOD_SHIFT;
    if (GetTeclaEstado(plataforma::vk::CONTROL) & 0x8000) m |= MOD_CONTROL;
    if (GetTeclaEstado(plataforma::vk::MENU) & 0x8000) m |= MOD_ALT;
    return m;
}

bool EntradaActiva() { return g_ServiciosEntrada != nullptr && g_ServiciosEntrada->IsEntradaActiva(); }

}  // namespace

int32_t GestorRaton::Inicializa()
{
    modo = MODO_VIVO;
    paradaPorUsuario = false;
    reproduccionRapida = false;
    contadorRapida = 0;
    teclas.Crea();
    botones.Crea();
    const uint32_t frecuencia = static_cast<uint32_t>(plataforma::FrecuenciaContador());
    msPorCuenta = frecuencia != 0 ? 1000.0f / static_cast<float>(frecuencia) : 0.0f;
    tiempoDobleClic = TIEMPO_DOBLE_CLIC_MS;
    for (UltimaPulsacion& u : ultimas) u = UltimaPulsacion{};
    framesSinEntrada = 0;
    return 0;
}

void GestorRaton::Libera()
{
    teclas.Libera();
    botones.Libera();
}

// ---------------------------------------------------------------------------------------------
// Building events
// ---------------------------------------------------------------------------------------------

void GestorRaton::Encola(int32_t tipo, int32_t p1, int32_t p2, int32_t p3)
{
    framesSinEntrada = 0;
    if (g_ColaEventos == nullptr) return;
    EventoInput evento;
    evento.tipo = tipo;
    evento.param1 = p1;
    evento.param2 = p2;
    evento.param3 = p3;
    evento.modificadores = Modificadores();
    g_ColaEventos->Anade(evento);
}

void GestorRaton::PosicionBoton(int32_t& x, int32_t& y) const
{
    if (g_Puntero == nullptr || !g_Puntero->IsActivo()) return;
    if (g_Puntero->IsConfinado())
        g_Puntero->GetPosicion(x, y);
    else
        g_Puntero->GetPosicionReferencia(x, y);
}

void GestorRaton::EventoRaton(int32_t tipo, int32_t x, int32_t y, int32_t param3)
{
    x = Con16Bits(x);
    y = Con16Bits(y);
    PosicionBoton(x, y);
    if (modo == MODO_REPRODUCCION) return;
    Encola(tipo, x, y, param3);
}

void GestorRaton::PideSalir() { PedirSalida(); }

void GestorRaton::PierdeCaptura()
{
    if (modo == MODO_REPRODUCCION) return;
    framesSinEntrada = 0;
    if (g_ColaEventos != nullptr) g_ColaEventos->AnadeClase(CLASE_PERDIDA_CAPTURA);
}

void GestorRaton::SaleRaton()
{
    if (g_Puntero != nullptr && g_Puntero->IsActivo() && g_Puntero->IsConfinado()) return;
    if (modo == MODO_REPRODUCCION) return;
    framesSinEntrada = 0;
    if (g_ColaEventos != nullptr) g_ColaEventos->AnadeClase(CLASE_SALIDA_RATON);
}

void GestorRaton::TeclaPulsada(int32_t tecla, int32_t repeticion)
{
    if (modo == MODO_REPRODUCCION) {
        ControlReproduccion(tecla);
        return;
    }
    const bool entradaActiva = EntradaActiva();
    Encola(EVT_TECLA_PULSADA, tecla, repeticion != 0 ? 1 : 0, 0);
    // Esc ends a recording; the Esc itself is still delivered, live, next frame.
    if (modo == MODO_GRABACION && tecla == kTeclaEsc && entradaActiva) TerminaGrabacion();
}

void GestorRaton::TeclaSoltada(int32_t tecla, int32_t estadoPrevio)
{
    if (modo == MODO_REPRODUCCION) return;
    Encola(EVT_TECLA_SOLTADA, tecla, estadoPrevio, 0);
}

void GestorRaton::Caracter(int32_t caracter, int32_t repeticion)
{
    if (modo == MODO_REPRODUCCION) return;
    Encola(EVT_CARACTER, caracter, repeticion, 0);
}

// An unconfined pointer takes the motion as raw movement: no cursor moves at all.
void GestorRaton::MueveRaton(int32_t x, int32_t y)
{
    x = Con16Bits(x);
    y = Con16Bits(y);
    if (g_Puntero != nullptr && g_Puntero->IsActivo()) {
        if (!g_Puntero->IsConfinado()) return;
        g_Puntero->Mueve(x, y);
    }
    if (modo == MODO_REPRODUCCION) return;
    Encola(EVT_RATON_MOVIDO, x, y, 0);
}

void GestorRaton::RuedaRaton(int32_t x, int32_t y, int32_t delta, int32_t)
{
    const int32_t pasos = static_cast<int16_t>(static_cast<uint16_t>(delta & 0xFFFF)) / 120;
    EventoRaton(EVT_RUEDA, x, y, pasos * 120);
}

// A second press of the same button close in time and place is a double click. The press is
// remembered in every mode, so that playback leaves the same state behind as live input.
void GestorRaton::PulsaBoton(int32_t boton, int32_t x, int32_t y)
{
    x = Con16Bits(x);
    y = Con16Bits(y);
    PosicionBoton(x, y);
    const int64_t ahora = plataforma::Contador();
    UltimaPulsacion& u = ultimas[boton];
    bool doble = false;
    if (u.hay && ahora >= u.contador) {
        const float ms = static_cast<float>(ahora - u.contador) * msPorCuenta;
        const uint64_t transcurrido = ms >= 0.0f && ms < 4.0e9f ? static_cast<uint64_t>(ms) : UINT64_MAX;
        const int32_t difX = x - u.x, difY = y - u.y;
        doble = transcurrido <= tiempoDobleClic && difX <= DISTANCIA_DOBLE_CLIC && difX >= -DISTANCIA_DOBLE_CLIC &&
                difY <= DISTANCIA_DOBLE_CLIC && difY >= -DISTANCIA_DOBLE_CLIC;
    }
    u.hay = true;
    u.contador = ahora;
    u.x = x;
    u.y = y;
    if (modo == MODO_REPRODUCCION) return;
    Encola(kTiposPulsacion[boton][doble ? 1 : 0], x, y, 0);
}

// Device keys are queued in every mode and do not count as activity.
void GestorRaton::EventoDispositivo(int32_t tipo, int32_t codigo)
{
    if (g_ColaEventos == nullptr) return;
    EventoInput evento;
    evento.tipo = tipo;
    evento.param1 = codigo;
    g_ColaEventos->Anade(evento);
}

void GestorRaton::ControlReproduccion(int32_t tecla)
{
    if (!EntradaActiva()) return;
    ReproductorInput* reproductor = g_ReproductorInput;
    if (tecla == kTeclaEsc) {
        paradaPorUsuario = true;
        if (reproductor != nullptr) reproductor->Finaliza();
        return;
    }
    if (!g_ServiciosEntrada->IsModoEspecial()) return;
    switch (tecla) {
    case kTeclaInicio:
        if (reproductor != nullptr) reproductor->Captura(true);
        break;
    case kTeclaFin:
        if (reproductor != nullptr) reproductor->Captura(false);
        break;
    case kTeclaIzquierda:
        reproduccionRapida = false;
        contadorRapida = 0;
        break;
    case kTeclaDerecha:
        reproduccionRapida = true;
        contadorRapida = 0;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void GestorRaton::MuestreaEntrada()
{
    for (int32_t i = 0; i < ConjuntoTeclas::NUM_TECLAS; ++i) {
        const int32_t tecla = teclas.GetTecla(i);
        teclas.SetTecla(tecla, (GetTeclaEstado(tecla) & 0x8000) != 0 ? 1 : 0);
    }
    uint32_t bits = 0;
    if (plataforma::TeclaAbajo(plataforma::vk::LBUTTON)) bits |= BIT_IZQUIERDO;
    if (plataforma::TeclaAbajo(plataforma::vk::MBUTTON)) bits |= BIT_CENTRAL;
    if (plataforma::TeclaAbajo(plataforma::vk::RBUTTON)) bits |= BIT_DERECHO;
    botones.SetBits(bits);
}

// The player's bits of its previous reading hold for this frame. The key mapping's command lists
// are emptied here too, as the queue's dispatch does in the other modes, so a long playback
// does not keep adding lists.
void GestorRaton::ActualizaReproduccion()
{
    ReproductorInput* reproductor = g_ReproductorInput;
    if (reproductor == nullptr) {
        TerminaReproduccion();
        return;
    }
    teclas.SetBits(reproductor->GetBitsTeclas());
    botones.SetBits(reproductor->GetBitsBotones());
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->IniciaFotogramaEntrada();
    reproductor->Actualiza();
    if (reproductor->IsTerminado() && reproductor->GetFramesDesdeFin() > FRAMES_TRAS_FIN) TerminaReproduccion();
}

void GestorRaton::Actualiza()
{
    if (modo == MODO_REPRODUCCION) {
        ActualizaReproduccion();
        return;
    }
    MuestreaEntrada();
    GrabadorInput* grabador = modo == MODO_GRABACION ? g_GrabadorInput : nullptr;
    if (grabador != nullptr) {
        grabador->GrabaFrame(teclas, botones);
        if (const EstadoJoystick* pad = g_DispositivoInput != nullptr ? g_DispositivoInput->GetEstado() : nullptr)
            grabador->GrabaEstadoPad(*pad);
    }
    if (g_ColaEventos != nullptr) g_ColaEventos->Procesa(grabador);
    if (modo == MODO_VIVO) ++framesSinEntrada;
}

// ---------------------------------------------------------------------------------------------
// Recording and playback
// ---------------------------------------------------------------------------------------------

int32_t GestorRaton::IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta,
                                     int32_t scrollEnMargenes, uint8_t modoTerminal, bool traza)
{
    if (g_GrabadorInput == nullptr) return 1;
    if (g_GrabadorInput->Inicia(carpeta, fichero, ruta, scrollEnMargenes != 0, modoTerminal != 0, traza) != 0) return 1;
    modo = MODO_GRABACION;
    return 0;
}

void GestorRaton::TerminaGrabacion()
{
    modo = MODO_VIVO;
    if (g_GrabadorInput != nullptr) g_GrabadorInput->Termina();
}

void GestorRaton::GuardaEstadoGrabacion(const char* copia, const char* estado, uint8_t terminal)
{
    if (g_GrabadorInput == nullptr) return;
    const CabeceraGrabacion& cabecera = g_GrabadorInput->GetCabecera();
    g_GrabadorInput->GuardaEstado(copia, estado, terminal != 0, cabecera.scrollEnMargenes);
}

int32_t GestorRaton::ReanudaGrabacion(const char* copia, const char* estado)
{
    if (g_GrabadorInput == nullptr) return 1;
    if (g_GrabadorInput->Reanuda(copia, estado) == 1) return 1;
    modo = MODO_GRABACION;
    return 0;
}

int32_t GestorRaton::IniciaReproduccion(const char* fichero, const char* carpetaCapturas, bool traza,
                                        bool lecturaDirecta)
{
    paradaPorUsuario = false;
    ReproductorInput* reproductor = g_ReproductorInput;
    if (reproductor == nullptr) return 1;
    if (modo == MODO_REPRODUCCION && !reproductor->IsAnidada() && reproductor->IsAbierto() &&
        !reproductor->IsTerminado()) {
        if (reproductor->IniciaAnidada(fichero, carpetaCapturas, traza, lecturaDirecta) == 1) return 1;
        reproduccionRapida = false;
        return 0;
    }
    if (reproductor->Inicia(fichero, carpetaCapturas, traza, lecturaDirecta) == 1) return 1;
    modo = MODO_REPRODUCCION;
    reproduccionRapida = false;
    return 0;
}

void GestorRaton::TerminaReproduccion()
{
    if (IsReproduccionApartada()) {
        TerminaReproduccionAnidada();
        return;
    }
    framesSinEntrada =
        paradaPorUsuario || g_ServiciosEntrada == nullptr ? 0 : g_ServiciosEntrada->GetTimerRollingDemo();
    paradaPorUsuario = false;
    modo = MODO_VIVO;
    ActivaGrabacionFotogramas(false, "");
    if (g_ReproductorInput != nullptr) g_ReproductorInput->Detiene();
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->FinReproduccion(true);
}

// The playback put aside goes on; the mode stays.
void GestorRaton::TerminaReproduccionAnidada()
{
    paradaPorUsuario = false;
    g_ReproductorInput->TerminaAnidada();
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->FinReproduccion(false);
}

bool GestorRaton::IsReproduccionApartada() const
{
    return g_ReproductorInput != nullptr && g_ReproductorInput->IsAnidada();
}

const CabeceraGrabacion* GestorRaton::GetCabeceraGrabacion() const
{
    return g_GrabadorInput != nullptr ? &g_GrabadorInput->GetCabecera() : nullptr;
}

const CabeceraGrabacion* GestorRaton::GetCabeceraReproduccion() const
{
    return g_ReproductorInput != nullptr ? &g_ReproductorInput->GetCabecera() : nullptr;
}

void GestorRaton::EscribeTraza(const char* texto)
{
    if (modo == MODO_REPRODUCCION && g_ReproductorInput != nullptr)
        g_ReproductorInput->EscribeTraza(texto);
    else if (modo == MODO_GRABACION && g_GrabadorInput != nullptr)
        g_GrabadorInput->EscribeTraza(texto);
}

bool GestorRaton::IsTrazaActiva() const
{
    if (modo == MODO_REPRODUCCION) return g_ReproductorInput != nullptr && g_ReproductorInput->IsTraza();
    if (modo == MODO_GRABACION) return g_GrabadorInput != nullptr && g_GrabadorInput->IsTraza();
    return false;
}
