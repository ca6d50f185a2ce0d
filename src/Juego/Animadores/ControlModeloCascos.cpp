#include "Juego/Animadores/ControlModeloCascos.h"

// --- Patrol boat ---

void ControlModeloPatrullera::ReiniciaParametros()
{
    nodoFogonazo1 = nodoFogonazo2 = nodoTorreta = nodoCasco = -1;
    inclinacion[0] = inclinacion[1] = 0;
    altura = giroTorreta = 0.0f;
}

void ControlModeloPatrullera::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoFogonazo1 = Busca(representacion, "Fogonazo1");
    nodoFogonazo2 = Busca(representacion, "Fogonazo2");
    nodoTorreta = Busca(representacion, "Torreta");
    nodoCasco = Busca(representacion, "Casco");
}

void ControlModeloPatrullera::CopiaNodos(GEControlTorreta& m) const
{
    m.nodoCasco = nodoCasco;
    m.nodoTorreta = nodoTorreta;
    m.nodoFogonazo1 = nodoFogonazo1;
    m.nodoFogonazo2 = nodoFogonazo2;
}

void ControlModeloPatrullera::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

void ControlModeloPatrullera::SetAltura(float valor)
{
    Pon(altura, valor, kAltura, [&](auto& m) { m.altura = valor; });
}

void ControlModeloPatrullera::SetGiroTorreta(float angulo)
{
    Pon(giroTorreta, angulo, kTorreta, [&](auto& m) { m.giroTorreta = angulo; });
}

int32_t ControlModeloPatrullera::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, banderas, inclinacion, altura, giroTorreta, nodoFogonazo1, nodoFogonazo2,
                                 nodoTorreta, nodoCasco);
}

void ControlModeloPatrullera::Reaplica(GEControlTorreta& m) const
{
    if (banderas & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (banderas & kAltura) m.altura = altura;
    if (banderas & kTorreta) m.giroTorreta = giroTorreta;
}

// --- Barge, boats and aircraft ---

template <class Motor>
void ControlModeloRaizUnica<Motor>::ReiniciaParametros()
{
    nodoRaiz = -1;
    inclinacion[0] = inclinacion[1] = 0;
    altura = 0.0f;
}

template <class Motor>
void ControlModeloRaizUnica<Motor>::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoRaiz = this->Busca(representacion, nombreNodo);
}

template <class Motor>
void ControlModeloRaizUnica<Motor>::SetInclinacion(int32_t cabeceo, int32_t alabeo)
{
    this->PonInclinacion(inclinacion, cabeceo, alabeo, kInclinacion);
}

template <class Motor>
void ControlModeloRaizUnica<Motor>::SetAltura(float valor)
{
    this->Pon(altura, valor, kAltura, [&](auto& m) { m.altura = valor; });
}

template <class Motor>
int32_t ControlModeloRaizUnica<Motor>::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    if (nodoAntes) return graba_control::Campos(d, f, nodoRaiz, this->banderas, inclinacion, altura);
    return graba_control::Campos(d, f, this->banderas, inclinacion, altura, nodoRaiz);
}

template <class Motor>
void ControlModeloRaizUnica<Motor>::Reaplica(Motor& m) const
{
    if (this->banderas & kInclinacion) AplicaInclinacion(m, inclinacion);
    if (this->banderas & kAltura) m.altura = altura;
}

template class ControlModeloRaizUnica<GEControlRaiz>;
template class ControlModeloRaizUnica<GEControlLancha>;
template class ControlModeloRaizUnica<GEControlRaizB>;
template class ControlModeloRaizUnica<GEControlLanchaB>;

// --- Searchlight ---

void ControlModeloFoco::ReiniciaParametros()
{
    inclinacionFoco = 0.0f;
    nodoFoco = -1;
}

void ControlModeloFoco::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoFoco = Busca(representacion, "FOCO");
}

void ControlModeloFoco::SetInclinacionFoco(float angulo)
{
    Pon(inclinacionFoco, angulo, kInclinacion, [&](auto& m) { m.inclinacion = angulo; });
}

int32_t ControlModeloFoco::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, banderas, inclinacionFoco, nodoFoco);
}

void ControlModeloFoco::Reaplica(GEControlFoco& m) const
{
    if (banderas & kInclinacion) m.inclinacion = inclinacionFoco;
}

// --- Lift ---

void ControlModeloAscensor::ReiniciaParametros()
{
    nodoAscensor = nodoPuertaIzq = nodoPuertaDer = -1;
    aperturaPuertas = 0.0f;
}

void ControlModeloAscensor::EnlazaNodos(const InterfazRepresentacion* representacion)
{
    nodoAscensor = Busca(representacion, "ASCENSOR");
    nodoPuertaIzq = Busca(representacion, "PUERTA_IZ");
    nodoPuertaDer = Busca(representacion, "PUERTA_DER");
}

void ControlModeloAscensor::CopiaNodos(GEControlAscensor& m) const
{
    m.nodoAscensor = nodoAscensor;
    m.nodoPuertaIzq = nodoPuertaIzq;
    m.nodoPuertaDer = nodoPuertaDer;
}

void ControlModeloAscensor::SetAperturaPuertas(float valor)
{
    Pon(aperturaPuertas, valor, kPuertas, [&](auto& m) { m.apertura = valor; });
}

int32_t ControlModeloAscensor::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    return graba_control::Campos(d, f, banderas, aperturaPuertas, nodoAscensor, nodoPuertaIzq, nodoPuertaDer);
}

void ControlModeloAscensor::Reaplica(GEControlAscensor& m) const
{
    if (banderas & kPuertas) m.apertura = aperturaPuertas;
}
