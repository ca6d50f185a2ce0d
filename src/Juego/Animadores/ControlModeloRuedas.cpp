#include "Juego/Animadores/ControlModeloRuedas.h"

#include <cstdio>

namespace {

// The engine controller keeps the four wheels as rear left, rear right, front right, front left;
// wheel parameters arrive as front right, front left, rear right, rear left.
constexpr int32_t kRuedaMotor[4] = {2, 3, 1, 0};
// The engine slot of each node after the body (front left, front right, rear left, rear right).
constexpr int32_t kSlotMotorDeNodo[4] = {3, 2, 0, 1};

bool IndiceValido(int32_t indice, int32_t numero) { return indice >= 0 && indice < numero; }

}  // namespace

// --- Jeep and lorry ---

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::ReiniciaParametros()
{
    for (int32_t& n : nodos) n = -1;
    pivote[0] = pivote[1] = pivote[2] = 0.0f;
    giroPivote = 0;
    inclinacion[0] = inclinacion[1] = 0;
    giroDireccion = giroRuedas = 0;
    for (int32_t i = 0; i < 4; ++i) {
        giroRuedas4[i] = 0;
        alturaRuedas[i] = 0.0f;
    }
    altura = 0.0f;
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    const char* const* nombres = NombresNodos();
    for (int32_t i = 0; i < 5; ++i) nodos[i] = this->Busca(representacion, nombres[i]);
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::CopiaNodos(Motor& motor) const
{
    motor.nodoCarroceria = nodos[0];
    for (int32_t i = 0; i < 4; ++i) motor.nodoRueda[kSlotMotorDeNodo[i]] = nodos[1 + i];
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    this->PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetAltura(float valor)
{
    this->Pon(altura, valor, kAltura, [&](auto& m) { m.alturaCarroceria = valor; });
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetPivote(const Vector3D* punto)
{
    if (punto == nullptr) return;
    pivote[0] = punto->x;
    pivote[1] = punto->y;
    pivote[2] = punto->z;
    this->banderas |= kPivote;
    if (Motor* m = this->controlMotor.get()) {
        for (int32_t i = 0; i < 3; ++i) m->pivote[i] = pivote[i];
        m->conPivote = 1;
    }
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetGiroPivote(int32_t angulo)
{
    giroPivote = angulo;
    if (Motor* m = this->controlMotor.get()) m->anguloPivote = RadianesDeBinario(angulo);
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::QuitaPivote()
{
    this->banderas &= ~kPivote;
    if (Motor* m = this->controlMotor.get()) m->conPivote = 0;
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetGiroDireccion(int32_t angulo)
{
    this->Pon(giroDireccion, angulo, kDireccion, [&](auto& m) { m.direccion = RadianesDeBinario(angulo); });
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetGiroRuedas(int32_t angulo)
{
    this->Pon(giroRuedas, angulo, kGiroRuedas, [&](auto& m) {
        for (auto& r : m.ruedas) r.giroRueda = RadianesDeBinario(angulo);
    });
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetGiroRuedas4(const int32_t* angulos)
{
    if (angulos == nullptr) return;
    for (int32_t i = 0; i < 4; ++i) giroRuedas4[i] = angulos[i];
    this->banderas |= kGiroRuedas4;
    if (Motor* m = this->controlMotor.get()) {
        for (int32_t i = 0; i < 4; ++i) m->ruedas[kRuedaMotor[i]].giroRueda = RadianesDeBinario(angulos[i]);
    }
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::SetAlturaRuedas4(const bool* puestas, const float* alturas)
{
    if (puestas == nullptr || alturas == nullptr) return;
    for (int32_t i = 0; i < 4; ++i) {
        if (!puestas[i]) continue;
        alturaRuedas[i] = alturas[i];
        this->banderas |= kAlturaRueda0 << i;
        if (Motor* m = this->controlMotor.get()) m->ruedas[kRuedaMotor[i]].alturaRueda = alturas[i];
    }
}

template <class Motor>
int32_t ControlModeloCuatroRuedas<Motor>::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    // 72 bytes of parameters, then the five node indices.
    return graba_control::Campos(d, f, this->banderas, pivote, giroPivote, inclinacion, giroDireccion, giroRuedas,
                                 giroRuedas4, altura, alturaRuedas, nodos);
}

template <class Motor>
void ControlModeloCuatroRuedas<Motor>::Reaplica(Motor& m) const
{
    const uint32_t b = this->banderas;
    if (b & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (b & kPivote) {
        for (int32_t i = 0; i < 3; ++i) m.pivote[i] = pivote[i];
        m.conPivote = 1;
        m.anguloPivote = RadianesDeBinario(giroPivote);
    }
    if (b & kDireccion) m.direccion = RadianesDeBinario(giroDireccion);
    if (b & kGiroRuedas) {
        for (auto& r : m.ruedas) r.giroRueda = RadianesDeBinario(giroRuedas);
    }
    if (b & kGiroRuedas4) {
        for (int32_t i = 0; i < 4; ++i) m.ruedas[kRuedaMotor[i]].giroRueda = RadianesDeBinario(giroRuedas4[i]);
    }
    if (b & kAltura) m.alturaCarroceria = altura;
    for (int32_t i = 0; i < 4; ++i) {
        if (b & (kAlturaRueda0 << i)) m.ruedas[kRuedaMotor[i]].alturaRueda = alturaRuedas[i];
    }
}

template class ControlModeloCuatroRuedas<GEControlWillis>;
template class ControlModeloCuatroRuedas<GEControlCamion>;

const char* const* ControlModeloWillis::NombresNodos() const
{
    static const char* const kNombres[5] = {"CARROCERIA", "RuedaFL", "RuedaFR", "RuedaBL", "RuedaBR"};
    return kNombres;
}

const char* const* ControlModeloL3000::NombresNodos() const
{
    static const char* const kNombres[5] = {"LP_MERCEDES_L3000", "RUEDA_DELANTERA_IZDA", "RUEDA_DELANTERA_DCHA",
                                            "RUEDA_TRASERA_IZDA", "RUEDA_TRASERA_DCHA"};
    return kNombres;
}

// --- Six-wheeled lorry ---

void ControlModeloCamionJapo::ReiniciaParametros()
{
    nodoCuerpo = -1;
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        nodosRueda[i] = -1;
        alturaRuedas[i] = 0.0f;
        alturaRuedaPuesta[i] = 0;
    }
    pivote[0] = pivote[1] = pivote[2] = 0.0f;
    giroPivote = 0;
    inclinacion[0] = inclinacion[1] = 0;
    giroDireccion = giroRuedas = 0;
    altura = 0.0f;
}

void ControlModeloCamionJapo::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoCuerpo = Busca(representacion, "CAMION JAP");
    char nombre[32];
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        std::snprintf(nombre, sizeof nombre, "CAMION JAP R%d", int(i + 1));
        nodosRueda[i] = Busca(representacion, nombre);
    }
}

void ControlModeloCamionJapo::CopiaNodos(GEControlCamionJapones& m) const
{
    m.nodoCarroceria = nodoCuerpo;
    for (int32_t i = 0; i < kNumRuedas; ++i) m.nodoRueda[i] = nodosRueda[i];
}

void ControlModeloCamionJapo::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

void ControlModeloCamionJapo::SetAltura(float valor)
{
    Pon(altura, valor, kAltura, [&](auto& m) { m.alturaCarroceria = valor; });
}

void ControlModeloCamionJapo::SetPivote(const Vector3D* punto)
{
    if (punto == nullptr) return;
    pivote[0] = punto->x;
    pivote[1] = punto->y;
    pivote[2] = punto->z;
    banderas |= kPivote;
    if (controlMotor) {
        for (int32_t i = 0; i < 3; ++i) controlMotor->pivote[i] = pivote[i];
        controlMotor->conPivote = 1;
    }
}

void ControlModeloCamionJapo::SetGiroPivote(int32_t angulo)
{
    giroPivote = angulo;
    if (controlMotor) controlMotor->anguloPivote = RadianesDeBinario(angulo);
}

void ControlModeloCamionJapo::QuitaPivote()
{
    banderas &= ~kPivote;
    if (controlMotor) controlMotor->conPivote = 0;
}

void ControlModeloCamionJapo::SetGiroDireccion(int32_t angulo)
{
    Pon(giroDireccion, angulo, kDireccion, [&](auto& m) { m.direccion = RadianesDeBinario(angulo); });
}

void ControlModeloCamionJapo::SetGiroRuedas(int32_t angulo)
{
    Pon(giroRuedas, angulo, kGiroRuedas, [&](auto& m) { m.giro = RadianesDeBinario(angulo); });
}

void ControlModeloCamionJapo::SetAlturaRueda(int32_t indice, float valor)
{
    if (!IndiceValido(indice, kNumRuedas)) return;
    alturaRuedas[indice] = valor;
    alturaRuedaPuesta[indice] = 1;
    if (controlMotor) controlMotor->alturaRueda[indice] = valor;
}

int32_t ControlModeloCamionJapo::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    // Two bytes after the set bytes carry nothing.
    uint8_t sinUso[2] = {0, 0};
    return graba_control::Campos(d, f, nodoCuerpo, nodosRueda, banderas, pivote, giroPivote, inclinacion, giroDireccion,
                                 giroRuedas, alturaRuedas, alturaRuedaPuesta, sinUso, altura);
}

void ControlModeloCamionJapo::Reaplica(GEControlCamionJapones& m) const
{
    if (banderas & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (banderas & kPivote) {
        for (int32_t i = 0; i < 3; ++i) m.pivote[i] = pivote[i];
        m.conPivote = 1;
        m.anguloPivote = RadianesDeBinario(giroPivote);
    }
    if (banderas & kDireccion) m.direccion = RadianesDeBinario(giroDireccion);
    if (banderas & kGiroRuedas) m.giro = RadianesDeBinario(giroRuedas);
    if (banderas & kAltura) m.alturaCarroceria = altura;
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        if (alturaRuedaPuesta[i] == 1) m.alturaRueda[i] = alturaRuedas[i];
    }
}

// --- Armoured car ---

void ControlModeloSdk::ReiniciaParametros()
{
    inclinacion[0] = inclinacion[1] = 0;
    giroDireccion = giroDireccionTrasera = giroRuedas = 0;
    altura = giroTorreta = aperturaEscotillaTorreta = aperturaEscotillasTraseras = 0.0f;
    for (int32_t i = 0; i < kRuedasPorLado; ++i) {
        alturaRuedaIzq[i] = alturaRuedaDer[i] = 0.0f;
        alturaIzqPuesta[i] = alturaDerPuesta[i] = 0;
        nodosRuedaDer[i] = nodosRuedaIzq[i] = -1;
    }
    nodoCuerpo = nodoTorreta = nodoReferencia = -1;
    nodoEscotillaTorreta = nodoEscotillaTraseraIzq = nodoEscotillaTraseraDer = -1;
}

void ControlModeloSdk::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoCuerpo = Busca(representacion, "SDK");
    nodoTorreta = Busca(representacion, "torreta");
    char nombre[32];
    for (int32_t i = 0; i < kRuedasPorLado; ++i) {
        std::snprintf(nombre, sizeof nombre, "%s%02d", "rueda_dch", int(i + 1));
        nodosRuedaDer[i] = Busca(representacion, nombre);
        std::snprintf(nombre, sizeof nombre, "%s%02d", "rueda_izq", int(i + 1));
        nodosRuedaIzq[i] = Busca(representacion, nombre);
    }
    nodoEscotillaTorreta = Busca(representacion, "escotilla_torreta");
    nodoEscotillaTraseraIzq = Busca(representacion, "escotilla_trasera_izq");
    nodoEscotillaTraseraDer = Busca(representacion, "escotilla_trasera_dch");
    nodoReferencia = Busca(representacion, "SDK");
}

void ControlModeloSdk::CopiaNodos(GEControlBlindado& m) const
{
    m.carroceria = nodoCuerpo;
    m.torreta = nodoTorreta;
    m.escotillaTorreta = nodoEscotillaTorreta;
    m.escotillaTraseraIzq = nodoEscotillaTraseraIzq;
    m.escotillaTraseraDer = nodoEscotillaTraseraDer;
    // The engine controller keeps the left wheels 1 to 4, then the right ones.
    for (int32_t i = 0; i < kRuedasPorLado; ++i) {
        m.nodoRueda[i] = nodosRuedaIzq[i];
        m.nodoRueda[kRuedasPorLado + i] = nodosRuedaDer[i];
    }
}

void ControlModeloSdk::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

void ControlModeloSdk::SetAltura(float valor)
{
    Pon(altura, valor, kAltura, [&](auto& m) { m.alturaCarroceria = valor; });
}

void ControlModeloSdk::SetGiroDireccion(int32_t angulo)
{
    Pon(giroDireccion, angulo, kDireccion, [&](auto& m) { m.direccionDelante = RadianesDeBinario(angulo); });
}

void ControlModeloSdk::SetGiroDireccionTrasera(int32_t angulo)
{
    Pon(giroDireccionTrasera, angulo, kDireccionTrasera,
        [&](auto& m) { m.direccionDetras = RadianesDeBinario(angulo); });
}

void ControlModeloSdk::SetGiroRuedas(int32_t angulo)
{
    Pon(giroRuedas, angulo, kGiroRuedas, [&](auto& m) {
        for (auto& r : m.ruedas) r.giroRueda = RadianesDeBinario(angulo);
    });
}

void ControlModeloSdk::SetGiroTorreta(float angulo)
{
    Pon(giroTorreta, angulo, kTorreta, [&](auto& m) { m.giroTorreta = angulo; });
}

void ControlModeloSdk::SetAperturaEscotillaTorreta(float apertura)
{
    Pon(aperturaEscotillaTorreta, apertura, kEscotillaTorreta, [&](auto& m) { m.aperturaEscotillaTorreta = apertura; });
}

void ControlModeloSdk::SetAperturaEscotillasTraseras(float apertura)
{
    Pon(aperturaEscotillasTraseras, apertura, kEscotillasTraseras,
        [&](auto& m) { m.aperturaEscotillasTraseras = apertura; });
}

void ControlModeloSdk::SetAlturaRuedaIzq(int32_t indice, float valor)
{
    if (!IndiceValido(indice, kRuedasPorLado)) return;
    alturaRuedaIzq[indice] = valor;
    alturaIzqPuesta[indice] = 1;
    if (controlMotor) controlMotor->ruedas[indice].alturaRueda = valor;
}

void ControlModeloSdk::SetAlturaRuedaDer(int32_t indice, float valor)
{
    if (!IndiceValido(indice, kRuedasPorLado)) return;
    alturaRuedaDer[indice] = valor;
    alturaDerPuesta[indice] = 1;
    if (controlMotor) controlMotor->ruedas[kRuedasPorLado + indice].alturaRueda = valor;
}

int32_t ControlModeloSdk::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, banderas, inclinacion, giroDireccion, giroDireccionTrasera, giroRuedas, altura,
                                 giroTorreta, aperturaEscotillaTorreta, aperturaEscotillasTraseras, alturaRuedaIzq,
                                 alturaRuedaDer, alturaIzqPuesta, alturaDerPuesta, nodoCuerpo, nodoTorreta,
                                 nodosRuedaDer, nodosRuedaIzq, nodoEscotillaTorreta, nodoEscotillaTraseraIzq,
                                 nodoEscotillaTraseraDer, nodoReferencia);
}

void ControlModeloSdk::Reaplica(GEControlBlindado& m) const
{
    if (banderas & kDireccion) m.direccionDelante = RadianesDeBinario(giroDireccion);
    if (banderas & kGiroRuedas) {
        for (auto& r : m.ruedas) r.giroRueda = RadianesDeBinario(giroRuedas);
    }
    if (banderas & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (banderas & kAltura) m.alturaCarroceria = altura;
    if (banderas & kDireccionTrasera) m.direccionDetras = RadianesDeBinario(giroDireccionTrasera);
    if (banderas & kTorreta) m.giroTorreta = giroTorreta;
    if (banderas & kEscotillaTorreta) m.aperturaEscotillaTorreta = aperturaEscotillaTorreta;
    if (banderas & kEscotillasTraseras) m.aperturaEscotillasTraseras = aperturaEscotillasTraseras;
    for (int32_t i = 0; i < kRuedasPorLado; ++i) {
        if (alturaIzqPuesta[i] == 1) m.ruedas[i].alturaRueda = alturaRuedaIzq[i];
        if (alturaDerPuesta[i] == 1) m.ruedas[kRuedasPorLado + i].alturaRueda = alturaRuedaDer[i];
    }
}
