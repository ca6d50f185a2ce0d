#include "Juego/Personajes/AccionUsuario.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t TAM_NOMBRE = 32;

// The state word of the health manager under which the spoken reply plays.
constexpr int32_t HERIDO_PERMITE_VOZ = 1;

}  // namespace

AccionUsuario::~AccionUsuario() { Reinicia(); }

void AccionUsuario::Aborta()
{
    LimpiaEnlaces();
    configurada = 0;
}

int32_t AccionUsuario::Configura(const NodoDatos*)
{
    configurada = 1;
    LimpiaAlCargar();
    return 0;
}

int32_t AccionUsuario::Engancha(Bicho* nuevoBicho, ComporUsuario* nuevoCompor)
{
    golpeada = 0;
    resultado = 0;
    resultadoPendiente = 0;
    if (nuevoBicho == nullptr || nuevoCompor == nullptr) return 1;
    bicho = nuevoBicho;
    compor = nuevoCompor;
    return 0;
}

int32_t AccionUsuario::Desengancha()
{
    LimpiaEnlaces();
    return 0;
}

void AccionUsuario::Paso() { Limpia(); }

bool AccionUsuario::ProcesaOrden(const Orden*) { return false; }

bool AccionUsuario::ProcesaMensaje(int32_t codigo, void* datos)
{
    // Only an impact, and only with its record and a behaviour to apply it.
    if (codigo != EVENTO_IMPACTO || datos == nullptr || compor == nullptr) return false;
    const ImpactoBicho& impacto = *static_cast<const ImpactoBicho*>(datos);
    // A killing impact ends the action before the behaviour applies the damage.
    if (GestorMuerte* salud = compor->GetGestorMuerte(); salud != nullptr) {
        int32_t vida = 0;
        int32_t tipo = 0;
        salud->CalculaDano(impacto, vida, tipo);
        if (vida == 0) Finaliza(FIN_MUERTE);
    }
    compor->RecibeImpacto(impacto);
    golpeada = 1;
    compor->GetParametros().salidasVentana |= PP_SALIDAS_GOLPEADO;
    return true;
}

void AccionUsuario::Comienza(const Orden*) {}

void AccionUsuario::ComienzaPorMensaje(int32_t, void*) {}

void AccionUsuario::Finaliza(int32_t) {}

bool AccionUsuario::IsActiva() { return true; }

bool AccionUsuario::IsCancelable() { return true; }

bool AccionUsuario::IsCancelableCorriendo() { return false; }

bool AccionUsuario::IsIninterrumpible() { return false; }

void AccionUsuario::AlTeletransportar() {}

void AccionUsuario::NotificaMundo(Bicho* personaje, int32_t voz)
{
    if (golpeada || personaje == nullptr) return;
    GetServiciosMuerte().LanzaRespuestaVoz(personaje, voz);
}

int32_t AccionUsuario::GetIdAccion() { return 0; }

int32_t AccionUsuario::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (!resultadoPendiente || parametros == nullptr) return 0;
    resultadoPendiente = 0;
    parametros->resultado = resultado;
    return resultado;
}

int32_t AccionUsuario::SerializaYReengancha(int32_t direccion, FlujoGrabaCarga* flujo, ComporUsuario* nuevoCompor)
{
    const int32_t r = Serializa(direccion, flujo);
    if (!direccion && r == 0 && configurada) compor = nuevoCompor;
    return r;
}

void AccionUsuario::AlGrabarMundo() {}

void AccionUsuario::AlEntrarEnMundo() {}

int32_t AccionUsuario::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) LimpiaAlCargar();
    bool configuradaGuardada = configurada != 0;
    if (GrabaCargaValor(direccion, &configuradaGuardada, flujo)) {
        if (!direccion) configurada = 0;
        return 1;
    }
    if (!direccion) configurada = configuradaGuardada ? 1 : 0;
    if (!configurada) return 0;

    // The character by name. A name the world does not know fails the load: the action could
    // not act for anyone.
    int32_t fallo = 0;
    if (direccion) {
        fallo = GrabaCargaBicho(direccion, &bicho, flujo);
    } else {
        char nombre[TAM_NOMBRE] = {};
        fallo = GrabaCargaNombre(CARGA, nombre, flujo);
        if (!fallo && nombre[0] != '\0') {
            MundoGrabaCarga* mundo = GetMundoGrabaCarga();
            bicho = mundo != nullptr ? mundo->BuscaBicho(nombre) : nullptr;
            fallo = bicho == nullptr ? 1 : 0;
        }
    }
    bool golpeadaGuardada = golpeada != 0;
    bool pendienteGuardado = resultadoPendiente != 0;
    if (!fallo) {
        fallo = GrabaCargaValor(direccion, &golpeadaGuardada, flujo) || GrabaCargaValor(direccion, &resultado, flujo) ||
                GrabaCargaValor(direccion, &pendienteGuardado, flujo);
    }
    if (fallo) {
        if (!direccion) {
            LimpiaAlCargar();
            configurada = 0;
        }
        return 1;
    }
    if (!direccion) {
        golpeada = golpeadaGuardada ? 1 : 0;
        resultadoPendiente = pendienteGuardado ? 1 : 0;
    }
    return 0;
}

void AccionUsuario::Limpia()
{
    if (!golpeada || compor == nullptr || compor->GetEstadoImpacto() != IMPACTO_TERMINADO) return;
    golpeada = 0;
    compor->GetParametros().salidasVentana &= ~PP_SALIDAS_GOLPEADO;
}

void AccionUsuario::AceptaOrden(Bicho* personaje, int32_t voz) { EntregaOrden(personaje, voz, RESULTADO_ACEPTADA); }

void AccionUsuario::RechazaOrden(Bicho* personaje, int32_t voz) { EntregaOrden(personaje, voz, RESULTADO_RECHAZADA); }

void AccionUsuario::EntregaOrden(Bicho* personaje, int32_t voz, int32_t codigo)
{
    if (personaje != nullptr && compor != nullptr && compor->GetGestorMuerte() != nullptr &&
        compor->GetGestorMuerte()->PonHerido() == HERIDO_PERMITE_VOZ)
        GetServiciosMuerte().LanzaRespuestaVoz(personaje, voz);
    resultado = codigo;
    resultadoPendiente = 1;
}

void AccionUsuario::Reinicia()
{
    LimpiaEnlaces();
    configurada = 0;
}

void AccionUsuario::LimpiaAlCargar()
{
    LimpiaEnlaces();
    golpeada = 0;
    resultado = 0;
    resultadoPendiente = 0;
}

void AccionUsuario::LimpiaEnlaces()
{
    bicho = nullptr;
    compor = nullptr;
}

Motor* MotorDe(Bicho* b) { return b != nullptr ? b->GetMotor() : nullptr; }

int32_t EstadoDelMotor(Bicho* b)
{
    Motor* m = MotorDe(b);
    return m != nullptr ? m->GetEstadoMovimiento() : MOV_BLOQUEADO;
}
