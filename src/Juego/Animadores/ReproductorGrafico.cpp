#include "Juego/Animadores/ReproductorGrafico.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "data/GrabaCarga.h"

#include <algorithm>
#include <new>

namespace {

constexpr int32_t kPaso = 4;
constexpr int32_t kMaximo = 31;

}  // namespace

ReproductorGrafico::ReproductorGrafico() = default;

ReproductorGrafico::~ReproductorGrafico() { Termina(); }

void ReproductorGrafico::Reinicia()
{
    inicializado = 0;
    modo = MODO_PARADO;
    origenBicho = 0;
    parando = valor = 0;
    rojo = verde = azul = 0;
    contador = intensidad = 0;
    ranuraModelo = ranuraEfecto = 0;
    bicho = nullptr;
    objeto = nullptr;
}

void ReproductorGrafico::Inicializa()
{
    Libera();
    inicializado = 1;
}

void ReproductorGrafico::InicializaConBicho(const GEFormaContorno* formaBicho)
{
    Inicializa();
    bicho = formaBicho;
    origenBicho = 1;
}

void ReproductorGrafico::Libera()
{
    Termina();
    Reinicia();
}

void ReproductorGrafico::SetObjeto(GEObjetoGrafico* objetoNuevo, int32_t ranuraModeloNueva, int32_t ranuraEfectoNueva)
{
    objeto = objetoNuevo;
    ranuraModelo = ranuraModeloNueva;
    ranuraEfecto = ranuraEfectoNueva;
}

void ReproductorGrafico::SetColor(uint8_t r, uint8_t g, uint8_t b)
{
    rojo = r;
    verde = g;
    azul = b;
}

void ReproductorGrafico::Reproduce(int32_t modoNuevo, uint8_t valorNuevo)
{
    if (modoNuevo == MODO_PARADO) {
        parando = 1;
        return;
    }
    if (modoNuevo == modo) return;
    modo = modoNuevo;
    valor = valorNuevo;
    contador = intensidad = 0;
    CreaEfecto();
}

GEParteSilueta* ReproductorGrafico::GetSilueta() const
{
    if (objeto == nullptr || !enlace || ranuraEfecto < 0) return nullptr;
    GEParteGrafica* p = objeto->GetParte(uint32_t(ranuraEfecto));
    return p != nullptr && p == enlace->silueta ? enlace->silueta : nullptr;
}

void ReproductorGrafico::CreaEfecto()
{
    if (objeto == nullptr || modo <= 0) return;
    if (ranuraEfecto < 0 || uint32_t(ranuraEfecto) >= objeto->GetNumPartes()) return;
    parando = 0;
    auto* silueta = new (std::nothrow) GEParteSilueta;
    auto* gancho = new (std::nothrow) GEGanchoSilueta;
    if (silueta == nullptr || gancho == nullptr) {
        delete silueta;
        delete gancho;
        return;
    }
    silueta->Crea(modo == MODO_BARRIDO ? GEParteSilueta::MODO_BARRIDO : GEParteSilueta::MODO_NIVEL);
    silueta->SetColor(rojo, verde, azul);
    silueta->conMascara = valor;
    // The old hook is unlinked before the new one replaces it.
    Termina();
    gancho->activo = 1;
    gancho->modo = origenBicho != 0 ? GEGanchoSilueta::MODO_FORMA : GEGanchoSilueta::MODO_IMAGEN;
    gancho->silueta = silueta;
    gancho->forma = origenBicho != 0 ? bicho : nullptr;
    enlace.reset(gancho);
    objeto->SetParte(silueta, uint32_t(ranuraEfecto));
    if (GEParteGrafica* dibujo = ranuraModelo >= 0 ? objeto->GetParte(uint32_t(ranuraModelo)) : nullptr)
        dibujo->gancho = gancho;
    if (modo == MODO_BARRIDO)
        silueta->inicio = contador;
    else if (modo >= MODO_PULSO && modo <= MODO_FIJO)
        silueta->nivel = intensidad;
}

void ReproductorGrafico::Termina()
{
    if (enlace && objeto != nullptr) {
        GEParteGrafica* dibujo = ranuraModelo >= 0 ? objeto->GetParte(uint32_t(ranuraModelo)) : nullptr;
        if (dibujo != nullptr && dibujo->gancho == enlace.get()) dibujo->gancho = nullptr;
        if (GetSilueta() != nullptr) objeto->SetParte(nullptr, uint32_t(ranuraEfecto));
    }
    enlace.reset();
}

bool ReproductorGrafico::Actualiza()
{
    if (modo == MODO_PARADO) return false;
    GEParteSilueta* silueta = GetSilueta();
    if (silueta == nullptr || !enlace) {
        Termina();
        modo = MODO_PARADO;
        return false;
    }
    bool fin = false;
    switch (modo) {
    case MODO_BARRIDO:
        contador += kPaso;
        silueta->inicio = contador;
        fin = silueta->GetLimiteBarrido() < contador;
        break;
    case MODO_PULSO:
        if (!parando) {
            intensidad += kPaso;
            if (intensidad > 30) intensidad = -kMaximo;
        } else {
            intensidad += intensidad > 0 ? -std::min(kPaso, intensidad) : std::min(kPaso, -intensidad);
            fin = intensidad >= -kPaso && intensidad <= kPaso;
        }
        silueta->nivel = intensidad < 0 ? -intensidad : intensidad;
        break;
    case MODO_FUNDIDO:
        if (!parando) {
            intensidad = std::min(intensidad + kPaso, kMaximo);
        } else {
            intensidad -= kPaso;
            fin = intensidad < 0;
        }
        silueta->nivel = std::max(intensidad, 0);
        break;
    case MODO_FIJO:
        intensidad = kMaximo;
        silueta->nivel = intensidad;
        fin = parando != 0;
        break;
    default: break;
    }
    if (fin) {
        Termina();
        modo = MODO_PARADO;
    }
    return modo != MODO_PARADO;
}

void ReproductorGrafico::Recrea() { CreaEfecto(); }

int32_t ReproductorGrafico::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        // The object and the creature belong to the owner, who set them before the load.
        GEObjetoGrafico* objetoActual = objeto;
        const GEFormaContorno* bichoActual = bicho;
        Termina();
        Reinicia();
        objeto = objetoActual;
        bicho = bichoActual;
    }
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) return 1;
    if (!inicializado) return 0;
    uint8_t cabecera[4] = {inicializado, 0, 0, 0};
    uint8_t bytes[8] = {parando, valor, rojo, verde, azul, 0, 0, 0};
    if (GrabaCargaBytes(flujo, direccion, cabecera, 4) != 0 || GrabaCargaValor(direccion, &modo, flujo) != 0 ||
        GrabaCargaValor(direccion, &origenBicho, flujo) != 0 || GrabaCargaBytes(flujo, direccion, bytes, 8) != 0 ||
        GrabaCargaValor(direccion, &contador, flujo) != 0 || GrabaCargaValor(direccion, &intensidad, flujo) != 0 ||
        GrabaCargaValor(direccion, &ranuraModelo, flujo) != 0 || GrabaCargaValor(direccion, &ranuraEfecto, flujo) != 0)
        return 1;
    if (direccion == GRABA) return 0;
    // The outline goes only into a slot of its own, empty or holding an outline: a save that names
    // the model's slot or another part's would have it replace (and free) a part its owner keeps.
    // A slot the object lacks shows nothing.
    if (objeto != nullptr && ranuraEfecto >= 0 && uint32_t(ranuraEfecto) < objeto->GetNumPartes()) {
        GEParteGrafica* ocupante = objeto->GetParte(uint32_t(ranuraEfecto));
        if (ranuraEfecto == ranuraModelo ||
            (ocupante != nullptr && dynamic_cast<GEParteSilueta*>(ocupante) == nullptr)) {
            GEObjetoGrafico* objetoActual = objeto;
            const GEFormaContorno* bichoActual = bicho;
            Reinicia();
            objeto = objetoActual;
            bicho = bichoActual;
            return 1;
        }
    }
    inicializado = cabecera[0] != 0 ? 1 : 0;
    parando = bytes[0];
    valor = bytes[1];
    rojo = bytes[2];
    verde = bytes[3];
    azul = bytes[4];
    Recrea();
    return 0;
}
