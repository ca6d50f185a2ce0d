#include "Juego/Animadores/ControlModeloOrugas.h"

#include <cstdio>
#include <type_traits>

namespace {

using R = RolNodoOruga;

#define BRDL_TRACTORAS                                                                                                 \
    {R::TractoraIzq1, "tractora_izq01"}, {R::TractoraDer1, "tractora_drh01"}, {R::TractoraIzq2, "tractora_izq02"},     \
    {                                                                                                                  \
        R::TractoraDer2, "tractora_drh02"                                                                              \
    }

const NodoOruga kNodosPanzer3[] = {
    {R::Carroceria, "carroceria"},      {R::Torreta, "torreta"},
    {R::CanonBase, "cannon_base"},      {R::RuedasDer, "rueda_drh"},
    {R::RuedasIzq, "rueda_izq"},        BRDL_TRACTORAS,
    {R::CanonTubo, "cannon_tubo"},      {R::TrampillaIzq, "trampilla_izd"},
    {R::TrampillaDer, "trampilla_drh"}, {R::Dummy, "Dummy01"},
};
const NodoOruga kNodosTiger[] = {
    {R::Carroceria, "carroceria"}, {R::Torreta, "torreta"},     {R::CanonBase, "cannon_base"},
    {R::RuedasDer, "rueda_drh"},   {R::RuedasIzq, "rueda_izq"}, BRDL_TRACTORAS,
    {R::CanonTubo, "cannon_tubo"}, {R::Trampilla, "trampilla"}, {R::Dummy, "Dummy01"},
};
const NodoOruga kNodosTanke97[] = {
    {R::Carroceria, "carroceria"},
    {R::Torreta, "torreta"},
    {R::CanonTubo, "cannon_tubo"},
    {R::RuedasDer, "rueda_drh"},
    {R::RuedasIzq, "rueda_izq"},
    BRDL_TRACTORAS,
    {R::TrampillaIzq, "trampilla_izd"},
    {R::TrampillaDer, "trampilla_drh"},
    {R::Dummy, "Dummy01"},
};
const NodoOruga kNodosAnfibio[] = {
    {R::Carroceria, "carroceria"},      {R::RuedasDer, "rueda_drh"},        {R::RuedasIzq, "rueda_izq"}, BRDL_TRACTORAS,
    {R::TrampillaIzq, "trampilla_izq"}, {R::TrampillaDer, "trampilla_drh"}, {R::Dummy, "Dummy central"},
};

#undef BRDL_TRACTORAS

template <int32_t N>
constexpr int32_t Filas(const NodoOruga (&)[N])
{
    return N;
}

// Bits: elevation, turret, recoil, hatches, dummy.
const DescripcionOruga kPanzer3{0x10, 0x20, 0x40, 0x80, 0x100, 6, kNodosPanzer3, Filas(kNodosPanzer3)};
const DescripcionOruga kTiger{0, 0x10, 0x20, 0x40, 0x80, 4, kNodosTiger, Filas(kNodosTiger)};
const DescripcionOruga kTanke97{0x10, 0x20, 0, 0x80, 0x100, 6, kNodosTanke97, Filas(kNodosTanke97)};
const DescripcionOruga kT18{0x10, 0x20, 0x40, 0x80, 0x100, 6, kNodosTiger, Filas(kNodosTiger)};
const DescripcionOruga kAnfibio{0, 0, 0, 0x10, 0x20, 6, kNodosAnfibio, Filas(kNodosAnfibio)};

// The engine controller keeps the road wheels left 0..5, then right 6..11.
constexpr int32_t kPrimeraRuedaDer = 6;

}  // namespace

ControlModeloPanzer3::ControlModeloPanzer3() : ControlModeloOruga(kPanzer3) {}
ControlModeloTiger::ControlModeloTiger() : ControlModeloOruga(kTiger) {}
ControlModeloTanke97::ControlModeloTanke97() : ControlModeloOruga(kTanke97) {}
ControlModeloT18::ControlModeloT18() : ControlModeloOruga(kT18) {}
ControlModeloAnfibio::ControlModeloAnfibio() : ControlModeloOruga(kAnfibio) {}

template <class Motor>
template <class F>
void ControlModeloOruga<Motor>::RecorreNodos(F&& f) const
{
    int32_t slot = 0;
    for (int32_t i = 0; i < d.numNodos; ++i) {
        const NodoOruga& n = d.nodos[i];
        if (n.rol == RolNodoOruga::RuedasDer || n.rol == RolNodoOruga::RuedasIzq) {
            for (int32_t r = 0; r < d.ruedasPorLado && slot < kMaxNodos; ++r) f(slot++, n.rol, r, n.nombre);
        } else if (slot < kMaxNodos) {
            f(slot++, n.rol, 0, n.nombre);
        }
    }
}

template <class Motor>
int32_t ControlModeloOruga<Motor>::GetNumNodos() const
{
    int32_t n = 0;
    RecorreNodos([&n](int32_t, RolNodoOruga, int32_t, const char*) { ++n; });
    return n;
}

template <class Motor>
void ControlModeloOruga<Motor>::ReiniciaParametros()
{
    inclinacion[0] = inclinacion[1] = 0;
    altura = avanceOrugaIzq = avanceOrugaDer = 0.0f;
    elevacionCanon = giroTorreta = retrocesoCanon = aperturaEscotillas = 0.0f;
    for (int32_t i = 0; i < kMaxRuedas; ++i) {
        alturaRuedaIzq[i] = alturaRuedaDer[i] = 0.0f;
        alturaIzqPuesta[i] = alturaDerPuesta[i] = 0;
    }
    giroDummy[0] = giroDummy[1] = giroDummy[2] = 0.0f;
    for (int32_t& n : nodos) n = -1;
}

template <class Motor>
void ControlModeloOruga<Motor>::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    RecorreNodos([&](int32_t slot, RolNodoOruga rol, int32_t rueda, const char* nombre) {
        if (rol == RolNodoOruga::RuedasDer || rol == RolNodoOruga::RuedasIzq) {
            char completo[32];
            std::snprintf(completo, sizeof completo, "%s%02d", nombre, int(rueda + 1));
            nodos[slot] = this->Busca(representacion, completo);
        } else {
            nodos[slot] = this->Busca(representacion, nombre);
        }
    });
}

template <class Motor>
void ControlModeloOruga<Motor>::CopiaNodos(Motor& m) const
{
    // The kind's engine controller poses only the nodes it is given; the others stay unbound.
    m.raiz = m.carroceria = m.torreta = m.canonBase = m.canonTubo = -1;
    m.trampillaIzq = m.trampillaDer = -1;
    m.tractoraIzq1 = m.tractoraDer1 = m.tractoraIzq2 = m.tractoraDer2 = -1;
    for (int32_t& r : m.ruedas) r = -1;
    RecorreNodos([&](int32_t slot, RolNodoOruga rol, int32_t rueda, const char*) {
        const int32_t n = nodos[slot];
        switch (rol) {
        case RolNodoOruga::Carroceria: m.carroceria = n; break;
        case RolNodoOruga::Torreta: m.torreta = n; break;
        case RolNodoOruga::CanonBase: m.canonBase = n; break;
        case RolNodoOruga::CanonTubo: m.canonTubo = n; break;
        case RolNodoOruga::RuedasDer: m.ruedas[kPrimeraRuedaDer + rueda] = n; break;
        case RolNodoOruga::RuedasIzq: m.ruedas[rueda] = n; break;
        case RolNodoOruga::TractoraIzq1: m.tractoraIzq1 = n; break;
        case RolNodoOruga::TractoraDer1: m.tractoraDer1 = n; break;
        case RolNodoOruga::TractoraIzq2: m.tractoraIzq2 = n; break;
        case RolNodoOruga::TractoraDer2: m.tractoraDer2 = n; break;
        case RolNodoOruga::TrampillaIzq: m.trampillaIzq = n; break;
        case RolNodoOruga::TrampillaDer: m.trampillaDer = n; break;
        case RolNodoOruga::Trampilla:
            if constexpr (std::is_base_of_v<GEControlTanqueB, Motor>) m.trampilla = n;
            break;
        case RolNodoOruga::Dummy: m.raiz = n; break;
        }
    });
}

template <class Motor>
bool ControlModeloOruga<Motor>::Marca(uint32_t bit)
{
    if (bit == 0) return false;
    this->banderas |= bit;
    return true;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    this->PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAltura(float valor)
{
    this->Pon(altura, valor, kAltura, [&](auto& m) { m.alturaCarroceria = valor; });
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAvanceOrugaIzq(float valor)
{
    this->Pon(avanceOrugaIzq, valor, kOrugaIzq, [&](auto& m) { m.distanciaIzq = valor; });
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAvanceOrugaDer(float valor)
{
    this->Pon(avanceOrugaDer, valor, kOrugaDer, [&](auto& m) { m.distanciaDer = valor; });
}

template <class Motor>
void ControlModeloOruga<Motor>::SetElevacionCanon(float valor)
{
    if (!Marca(d.bitElevacion)) return;
    elevacionCanon = valor;
    if (Motor* m = this->controlMotor.get()) m->elevacionCanon = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetGiroTorreta(float valor)
{
    if (!Marca(d.bitTorreta)) return;
    giroTorreta = valor;
    if (Motor* m = this->controlMotor.get()) m->giroTorreta = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetRetrocesoCanon(float valor)
{
    if (!Marca(d.bitRetroceso)) return;
    retrocesoCanon = valor;
    if (Motor* m = this->controlMotor.get()) m->retrocesoCanon = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAperturaEscotillas(float valor)
{
    if (!Marca(d.bitEscotillas)) return;
    aperturaEscotillas = valor;
    if (Motor* m = this->controlMotor.get()) m->aperturaTrampilla = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetGiroDummy(float a, float b, float c)
{
    if (!Marca(d.bitDummy)) return;
    giroDummy[0] = a;
    giroDummy[1] = b;
    giroDummy[2] = c;
    if (Motor* m = this->controlMotor.get()) {
        m->raizX = a;
        m->raizY = b;
        m->raizZ = c;
    }
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAlturaRuedaIzq(int32_t indice, float valor)
{
    if (indice < 0 || indice >= d.ruedasPorLado) return;
    alturaRuedaIzq[indice] = valor;
    alturaIzqPuesta[indice] = 1;
    if (Motor* m = this->controlMotor.get()) m->alturaRueda[indice] = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetAlturaRuedaDer(int32_t indice, float valor)
{
    if (indice < 0 || indice >= d.ruedasPorLado) return;
    alturaRuedaDer[indice] = valor;
    alturaDerPuesta[indice] = 1;
    if (Motor* m = this->controlMotor.get()) m->alturaRueda[kPrimeraRuedaDer + indice] = valor;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetMaterialOrugaIzq(int32_t material)
{
    materialOrugaIzq = material;
    if (Motor* m = this->controlMotor.get()) m->materialOrugaIzq = material;
}

template <class Motor>
void ControlModeloOruga<Motor>::SetMaterialOrugaDer(int32_t material)
{
    materialOrugaDer = material;
    if (Motor* m = this->controlMotor.get()) m->materialOrugaDer = material;
}

template <class Motor>
int32_t ControlModeloOruga<Motor>::GrabaCargaEstado(int32_t dir, FlujoGrabaCarga* f)
{
    using graba_control::Campo;
    using graba_control::Campos;
    if (Campos(dir, f, this->banderas, inclinacion, altura, avanceOrugaIzq, avanceOrugaDer) != 0) return 1;
    if (d.bitElevacion != 0 && Campo(dir, f, elevacionCanon) != 0) return 1;
    if (d.bitTorreta != 0 && Campo(dir, f, giroTorreta) != 0) return 1;
    if (d.bitRetroceso != 0 && Campo(dir, f, retrocesoCanon) != 0) return 1;
    if (Campo(dir, f, aperturaEscotillas) != 0) return 1;
    const int32_t n = d.ruedasPorLado;
    for (float* alturas : {alturaRuedaIzq, alturaRuedaDer}) {
        for (int32_t i = 0; i < n; ++i) {
            if (Campo(dir, f, alturas[i]) != 0) return 1;
        }
    }
    for (uint8_t* puestas : {alturaIzqPuesta, alturaDerPuesta}) {
        for (int32_t i = 0; i < n; ++i) {
            if (Campo(dir, f, puestas[i]) != 0) return 1;
        }
    }
    if (Campo(dir, f, giroDummy) != 0) return 1;
    const int32_t numNodos = GetNumNodos();
    for (int32_t i = 0; i < numNodos; ++i) {
        if (Campo(dir, f, nodos[i]) != 0) return 1;
    }
    return 0;
}

template <class Motor>
void ControlModeloOruga<Motor>::Reaplica(Motor& m) const
{
    const uint32_t b = this->banderas;
    if (b & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (b & kAltura) m.alturaCarroceria = altura;
    if (b & kOrugaIzq) m.distanciaIzq = avanceOrugaIzq;
    if (b & kOrugaDer) m.distanciaDer = avanceOrugaDer;
    if (d.bitElevacion != 0 && (b & d.bitElevacion)) m.elevacionCanon = elevacionCanon;
    if (d.bitTorreta != 0 && (b & d.bitTorreta)) m.giroTorreta = giroTorreta;
    if (d.bitRetroceso != 0 && (b & d.bitRetroceso)) m.retrocesoCanon = retrocesoCanon;
    if (b & d.bitEscotillas) m.aperturaTrampilla = aperturaEscotillas;
    if (b & d.bitDummy) {
        m.raizX = giroDummy[0];
        m.raizY = giroDummy[1];
        m.raizZ = giroDummy[2];
    }
    for (int32_t i = 0; i < d.ruedasPorLado; ++i) {
        if (alturaIzqPuesta[i] == 1) m.alturaRueda[i] = alturaRuedaIzq[i];
        if (alturaDerPuesta[i] == 1) m.alturaRueda[kPrimeraRuedaDer + i] = alturaRuedaDer[i];
    }
    m.materialOrugaIzq = materialOrugaIzq;
    m.materialOrugaDer = materialOrugaDer;
}

template class ControlModeloOruga<GEControlTanque>;
template class ControlModeloOruga<GEControlTanqueB>;
template class ControlModeloOruga<GEControlTanqueTubo>;
template class ControlModeloOruga<GEControlTanqueC>;
template class ControlModeloOruga<GEControlOruga>;
