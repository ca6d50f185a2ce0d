#include "Juego/Personajes/AUManejarSenuelo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace {

// The decoy's kind data: a destroyed flag, then an active flag.
struct BanderasSenuelo {
    uint8_t destruido;
    uint8_t activo;
};

const BanderasSenuelo* BanderasDe(Bicho* senuelo)
{
    return senuelo != nullptr ? static_cast<const BanderasSenuelo*>(senuelo->GetDatosTipo()) : nullptr;
}

}  // namespace

Bicho* AUManejarSenuelo::GetSenueloDe(Bicho* activador)
{
    void* datos = activador != nullptr ? activador->GetDatosTipo() : nullptr;
    return datos != nullptr ? *static_cast<Bicho* const*>(datos) : nullptr;
}

bool AUManejarSenuelo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_ACTIVA_SENUELO && orden->tipo != V_DESACTIVA_SENUELO)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    Bicho* activador = bicho->BuscaObjetoDeTipo(TIPO_ACTIVADOR);
    if (activador == nullptr) return true;
    Bicho* senuelo = GetSenueloDe(activador);
    const BanderasSenuelo* banderas = BanderasDe(senuelo);
    if (banderas == nullptr || banderas->destruido != 0 || senuelo->GetPortador() != nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return true;
    }
    compor->SetEnAccion(true);
    if (orden->tipo == V_ACTIVA_SENUELO) {
        activador->RecibeEvento(EVENTO_ACTIVA, nullptr);
        AceptaOrden(bicho, VOZ_EMPEZAR);
    } else {
        activador->RecibeEvento(EVENTO_DESACTIVA, nullptr);
        NotificaMundo(bicho, VOZ_HECHO);
    }
    Finaliza(FIN_PROPIO);
    return true;
}

void AUManejarSenuelo::Finaliza(int32_t)
{
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUManejarSenuelo::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    Bicho* activador = bicho->BuscaObjetoDeTipo(TIPO_ACTIVADOR);
    if (activador == nullptr) return r;
    parametros->accionesPosibles2 |= ACCION_ACTIVADOR;
    Bicho* senuelo = GetSenueloDe(activador);
    if (senuelo == nullptr || senuelo->GetPortador() != nullptr) return r;
    // Placed in the world: it cannot be put down again.
    parametros->accionesPosibles1 &= ~ACCION_PONER_SENUELO;
    const BanderasSenuelo* banderas = BanderasDe(senuelo);
    const bool activo = banderas != nullptr && banderas->activo != 0;
    const Vector3D& a = bicho->GetPosicion();
    const Vector3D& s = senuelo->GetPosicion();
    const float dx = s.x - a.x, dy = s.y - a.y, dz = s.z - a.z;
    if (senuelo->GetEscenario() == bicho->GetEscenario() && dx * dx + dy * dy + dz * dz < DISTANCIA_CERCA_2) {
        parametros->banderasEstado |= activo ? ESTADO_SENUELO_ACTIVO_CERCA : ESTADO_SENUELO_MUDO_CERCA;
    } else {
        parametros->salidasVentana |= activo ? SALIDA_SENUELO_ACTIVO_LEJOS : SALIDA_SENUELO_MUDO_LEJOS;
    }
    return r;
}
