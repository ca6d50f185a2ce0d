#include "Juego/Personajes/AUActuarSobre.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The least a saved name takes: its length word.
constexpr uint64_t BYTES_MINIMOS_NOMBRE = 4;

}  // namespace

AUActuarSobre::~AUActuarSobre()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUActuarSobre::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUActuarSobre::LimpiaCampos()
{
    estado = ACTUAR_INACTIVA;
    victima = nullptr;
}

int32_t AUActuarSobre::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    pendientes.clear();
    resueltos.clear();
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("TOKENSACTUASOBRE") : nullptr;
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        const char* nombre = hijo != nullptr ? hijo->ValorTexto() : nullptr;
        if (nombre == nullptr) continue;
        if (strnlen(nombre, MAX_NOMBRE_OBJETO + 1) > MAX_NOMBRE_OBJETO) {
            pendientes.clear();
            return 1;
        }
        pendientes.emplace_back(nombre);
    }
    return AccionUsuario::Configura(nodo);
}

void AUActuarSobre::AlEntrarEnMundo()
{
    if (pendientes.empty() || g_Mundo == nullptr) return;
    for (const std::string& nombre : pendientes)
        if (Bicho* objeto = g_Mundo->BuscaBicho(nombre.c_str())) resueltos.push_back(objeto);
    pendientes.clear();
}

bool AUActuarSobre::IsBuceando() const { return bicho != nullptr && bicho->GetEstadoFisico() == FST_BUCEANDO; }

// ---- Orders ------------------------------------------------------------------------------------

bool AUActuarSobre::ProcesaOrden(const Orden* orden)
{
    if (orden != nullptr && orden->tipo == V_ACTUAR_SOBRE && bicho != nullptr && compor != nullptr) Empieza(*orden);
    return false;
}

void AUActuarSobre::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    const bool buceando = IsBuceando();
    if (victima == nullptr) {
        if (!buceando) RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (bicho->BichoEnRadioManejo(victima)) {
        Encara();
        return;
    }
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_ACTUAR) != 0) {
        if (!buceando) RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (!buceando) AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = ACTUAR_ACERCANDOSE;
}

void AUActuarSobre::Encara()
{
    compor->EncararPunto(victima->GetPosicion());
    estado = ACTUAR_ENCARANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUActuarSobre::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (estado == ACTUAR_INACTIVA || movimiento == GM_EN_CURSO) return;
    if (movimiento == GM_FALLIDO || (movimiento == GM_CONSEGUIDO && victima == nullptr)) {
        Termina();
    } else if (movimiento == GM_CONSEGUIDO && estado == ACTUAR_ACERCANDOSE) {
        Encara();
    } else if (movimiento == GM_CONSEGUIDO) {
        if (!IsBuceando()) NotificaMundo(bicho, VOZ_HECHO);
        victima->RecibeEvento(EVENTO_ACTUADO, bicho);
        Termina();
    }
}

void AUActuarSobre::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUActuarSobre::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    for (Bicho* objeto : resueltos)
        if (!parametros->conocidos.Contiene(objeto)) parametros->conocidos.Anade(objeto);
    return r;
}

int32_t AUActuarSobre::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
        pendientes.clear();
        resueltos.clear();
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    uint32_t cuenta = uint32_t(resueltos.size());
    bien = bien && GrabaCargaValor(direccion, &cuenta, flujo) == 0;
    if (direccion == GRABA) {
        for (size_t i = 0; bien && i < resueltos.size(); ++i) bien = GrabaCargaBicho(GRABA, &resueltos[i], flujo) == 0;
        return bien ? 0 : 1;
    }
    // Each saved name takes at least its length word: a count the stream cannot hold is damage.
    bien = bien && cuenta <= flujo->GetRestantes() / BYTES_MINIMOS_NOMBRE;
    for (uint32_t i = 0; bien && i < cuenta; ++i) {
        Bicho* objeto = nullptr;
        bien = GrabaCargaBicho(CARGA, &objeto, flujo) == 0;
        if (bien && objeto != nullptr) resueltos.push_back(objeto);
    }
    if (!bien || estado < ACTUAR_INACTIVA || estado > ACTUAR_ENCARANDO || (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        resueltos.clear();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
