#include "Juego/Animadores/ControlModeloAnimales.h"

namespace {

// Stored order of the walrus and crocodile nodes (chest, neck, centre, tail 1 to 4) to the engine
// controller's (centre, chest, neck, tail 1 to 4).
constexpr int32_t kSlotMotor[7] = {1, 2, 0, 3, 4, 5, 6};

}  // namespace

// --- Shark ---

void ControlModeloTiburon::ReiniciaParametros()
{
    flexion = 0.0f;
    for (int32_t i = 0; i < 4; ++i) flexiones[i] = flexionesB[i] = 0.0f;
    nodoCuerpo = nodoCabeza = nodoDorsal = nodoAntecola = nodoCola = -1;
}

void ControlModeloTiburon::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoCuerpo = Busca(representacion, "Bone tibu");
    nodoCabeza = Busca(representacion, "Bone Cabeza tibu");
    nodoDorsal = Busca(representacion, "Bone Dorsal tibu");
    nodoAntecola = Busca(representacion, "Bone Antecola tibu");
    nodoCola = Busca(representacion, "Bone Cola tibu");
}

void ControlModeloTiburon::CopiaNodos(GEControlTiburon& m) const
{
    m.nodoCuerpo = nodoCuerpo;
    m.nodos[0] = nodoCabeza;
    m.nodos[1] = nodoDorsal;
    m.nodos[2] = nodoAntecola;
    m.nodos[3] = nodoCola;
}

void ControlModeloTiburon::SetFlexion(float valor)
{
    Pon(flexion, valor, kFlexion, [&](auto& m) { m.cabeceo = valor; });
}

void ControlModeloTiburon::SetFlexiones4(const float* valores)
{
    if (valores == nullptr) return;
    for (int32_t i = 0; i < 4; ++i) flexiones[i] = valores[i];
    banderas |= kFlexiones4;
    if (controlMotor) {
        for (int32_t i = 0; i < 4; ++i) controlMotor->giro[i] = valores[i];
    }
}

void ControlModeloTiburon::SetFlexiones4B(const float* valores)
{
    if (valores == nullptr) return;
    for (int32_t i = 0; i < 4; ++i) flexionesB[i] = valores[i];
    banderas |= kFlexiones4B;
    if (controlMotor) {
        for (int32_t i = 0; i < 4; ++i) controlMotor->cabeceos[i] = valores[i];
    }
}

int32_t ControlModeloTiburon::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, banderas, flexion, flexiones, flexionesB, nodoCuerpo, nodoCabeza, nodoDorsal,
                                 nodoAntecola, nodoCola);
}

void ControlModeloTiburon::Reaplica(GEControlTiburon& m) const
{
    if (banderas & kFlexion) m.cabeceo = flexion;
    for (int32_t i = 0; i < 4; ++i) {
        if (banderas & kFlexiones4) m.giro[i] = flexiones[i];
        if (banderas & kFlexiones4B) m.cabeceos[i] = flexionesB[i];
    }
}

// --- Walrus and crocodile ---

template <class Motor>
void ControlModeloAnimalCola<Motor>::ReiniciaParametros()
{
    flexion = 0.0f;
    for (float& v : flexiones) v = 0.0f;
    for (int32_t& n : nodos) n = -1;
}

template <class Motor>
void ControlModeloAnimalCola<Motor>::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    const char* const* nombres = NombresNodos();
    for (int32_t i = 0; i < 7; ++i) nodos[i] = this->Busca(representacion, nombres[i]);
}

template <class Motor>
void ControlModeloAnimalCola<Motor>::CopiaNodos(Motor& m) const
{
    for (int32_t i = 0; i < 7; ++i) m.nodos[kSlotMotor[i]] = nodos[i];
}

template <class Motor>
void ControlModeloAnimalCola<Motor>::SetFlexion(float valor)
{
    this->Pon(flexion, valor, kFlexion, [&](auto& m) { m.angulos[0] = valor; });
}

template <class Motor>
void ControlModeloAnimalCola<Motor>::AplicaFlexiones6(const float* valores)
{
    if (valores == nullptr) return;
    for (int32_t i = 0; i < 6; ++i) flexiones[i] = valores[i];
    this->banderas |= kFlexiones6;
    if (Motor* m = this->controlMotor.get()) {
        for (int32_t i = 0; i < 6; ++i) m->angulos[1 + i] = valores[i];
    }
}

template <class Motor>
int32_t ControlModeloAnimalCola<Motor>::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, this->banderas, flexion, flexiones, nodos);
}

template <class Motor>
void ControlModeloAnimalCola<Motor>::Reaplica(Motor& m) const
{
    if (this->banderas & kFlexion) m.angulos[0] = flexion;
    if (this->banderas & kFlexiones6) {
        for (int32_t i = 0; i < 6; ++i) m.angulos[1 + i] = flexiones[i];
    }
}

template class ControlModeloAnimalCola<GEControlAnimalCola>;
template class ControlModeloAnimalCola<GEControlAnimalBip>;

const char* const* ControlModeloMorsa::NombresNodos() const
{
    static const char* const kNombres[7] = {"M Pecho", "M Cuello", "M Centro", "M Cola1",
                                            "M Cola2", "M Cola3",  "M Cola4"};
    return kNombres;
}

const char* const* ControlModeloCocodrilo::NombresNodos() const
{
    static const char* const kNombres[7] = {"Bip03 Spine1", "Bip03 Neck",  "Bip03 PELVIS", "Bip03 Tail",
                                            "Bip03 Tail1",  "Bip03 Tail2", "Bip03 Tail3"};
    return kNombres;
}

// --- Elephant and horse ---

template <class Motor>
void ControlModeloNodoFijo<Motor>::ReiniciaParametros()
{
    nodo = -1;
    valores[0] = valores[1] = 0;
}

template <class Motor>
void ControlModeloNodoFijo<Motor>::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodo = this->Busca(representacion, "666");
}

template <class Motor>
void ControlModeloNodoFijo<Motor>::SetValores(int32_t a, int32_t b)
{
    valores[0] = a;
    valores[1] = b;
    this->banderas |= kValores;
}

template <class Motor>
int32_t ControlModeloNodoFijo<Motor>::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, nodo, this->banderas, valores);
}

template class ControlModeloNodoFijo<GEControlElefante>;
template class ControlModeloNodoFijo<GEControlCaballo>;
