#include "Juego/Script/MapasEscenario.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Percepcion/Oido.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The count and presence word shared by both maps' records; on load the count is checked against
// the bytes left (`bytesElemento` each) before anything is made.
int32_t CabeceraMapa(int32_t direccion, FlujoGrabaCarga* flujo, int32_t& cuenta, bool& presente, uint32_t bytesElemento)
{
    int32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0 || GrabaCargaValor(direccion, &palabra, flujo) != 0) return 1;
    presente = palabra != 0;
    if (direccion == CARGA) {
        if (cuenta < 0) return 1;
        if (presente && uint64_t(cuenta) * bytesElemento > flujo->GetRestantes()) return 1;
    }
    return 0;
}

}  // namespace

// ---- The hearing gate ----------------------------------------------------------------------------------

int32_t LluviaEscenarios::Dimensiona(int32_t n)
{
    bytes.reset();
    numEscenarios = 0;
    if (n <= 0) return 1;
    bytes.reset(new (std::nothrow) uint8_t[size_t(n)]());
    if (!bytes) return 1;
    numEscenarios = n;
    return 0;
}

void LluviaEscenarios::Actualiza(const MarcaRuidoEscenario* ruidos, int32_t n)
{
    if (!bytes) return;
    std::memset(bytes.get(), SIN_RUIDO, size_t(numEscenarios));
    for (int32_t i = 0; ruidos != nullptr && i < n; ++i) {
        if (ruidos[i].total) {
            std::memset(bytes.get(), RUIDO_TOTAL, size_t(numEscenarios));
            return;
        }
        if (ruidos[i].escenario >= 0 && ruidos[i].escenario < numEscenarios) bytes[ruidos[i].escenario] = RUIDO;
    }
}

uint8_t LluviaEscenarios::GetByte(int32_t escenario) const
{
    return bytes && escenario >= 0 && escenario < numEscenarios ? bytes[escenario] : SIN_RUIDO;
}

bool LluviaEscenarios::Llueve(Bicho* bicho, Bicho** sujeto) const
{
    Bicho* s = bicho != nullptr && bicho->GetPoligono() == nullptr ? bicho->GetVehiculo() : bicho;
    if (sujeto != nullptr) *sujeto = s;
    if (s == nullptr || s->GetPoligono() == nullptr) return false;
    const Oido* oido = s->GetOido();
    return oido != nullptr && oido->IsActivo() && GetByte(s->GetEscenario()) != SIN_RUIDO;
}

int32_t LluviaEscenarios::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    int32_t cuenta = numEscenarios;
    bool presente = bytes != nullptr;
    auto falla = [&] {
        if (direccion == CARGA) Dimensiona(0);
        return 1;
    };
    if (CabeceraMapa(direccion, flujo, cuenta, presente, 1) != 0) return falla();
    if (direccion == CARGA) {
        Dimensiona(0);
        if (!presente) return 0;
        if (cuenta > 0 && Dimensiona(cuenta) != 0) return falla();
    }
    if (presente && cuenta > 0 && GrabaCargaBytes(flujo, direccion, bytes.get(), uint32_t(cuenta)) != 0) return falla();
    return 0;
}

// ---- The interest masks ----------------------------------------------------------------------------------

int32_t MascarasEscenario::Dimensiona(int32_t n)
{
    mascaras.reset();
    numEscenarios = 0;
    if (n <= 0) return 1;
    mascaras.reset(new (std::nothrow) uint32_t[size_t(n) * 2]());
    if (!mascaras) return 1;
    numEscenarios = n;
    return 0;
}

void MascarasEscenario::Limpia()
{
    if (mascaras) std::memset(mascaras.get(), 0, size_t(numEscenarios) * 2 * sizeof(uint32_t));
}

void MascarasEscenario::Suma(int32_t escenario, uint32_t w0, uint32_t w1)
{
    if (!mascaras || escenario < 0 || escenario >= numEscenarios) return;
    mascaras[size_t(escenario) * 2] |= w0;
    mascaras[size_t(escenario) * 2 + 1] |= w1;
}

void MascarasEscenario::Anade(const Bicho* bicho, int32_t escenarioDummy)
{
    if (bicho == nullptr) return;
    const uint32_t w0 = bicho->GetEstado(PALABRA_CRIATURA), w1 = bicho->GetEstado(PALABRA_CRIATURA_2);
    Suma(bicho->GetEscenario(), w0, w1);
    const Dummy* dummy = bicho->GetDummy();
    if (dummy != nullptr && (dummy->flags & FL_DUMMY_VISIBLE) != 0) Suma(escenarioDummy, w0, w1);
}

bool MascarasEscenario::HayInteres(int32_t escenario, const uint32_t interes[2]) const
{
    const uint32_t* m = GetMascara(escenario);
    return m != nullptr && interes != nullptr && ((m[0] & interes[0]) != 0 || (m[1] & interes[1]) != 0);
}

const uint32_t* MascarasEscenario::GetMascara(int32_t escenario) const
{
    return mascaras && escenario >= 0 && escenario < numEscenarios ? &mascaras[size_t(escenario) * 2] : nullptr;
}

int32_t MascarasEscenario::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    int32_t cuenta = numEscenarios;
    bool presente = mascaras != nullptr;
    auto falla = [&] {
        if (direccion == CARGA) Dimensiona(0);
        return 1;
    };
    if (CabeceraMapa(direccion, flujo, cuenta, presente, 8) != 0) return falla();
    if (direccion == CARGA) {
        Dimensiona(0);
        if (!presente) return 0;
        if (cuenta > 0 && Dimensiona(cuenta) != 0) return falla();
    }
    if (!presente) return 0;
    for (int32_t i = 0; i < cuenta * 2; ++i)
        if (GrabaCargaValor(direccion, &mascaras[size_t(i)], flujo) != 0) return falla();
    return 0;
}
