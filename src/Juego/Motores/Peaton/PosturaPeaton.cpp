// Posture changes: a posture is the owner's physical state. A request plays the transition
// animation the posture table gives for the pair, or applies the posture at once; applying it sets
// the activity, the gait or static kind, the floor rule, the body dimensions and the dummy.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

constexpr float ALTURA_PROPIA = 50.0f;  // a record height that stands for the owner's own
constexpr int32_t CAPA_BUCEO_QUIETO = 43;
constexpr int32_t CAPA_BUCEO = 44;
constexpr uint32_t PASO_INCLINACION_BUCEO = 5965232;  // half a degree
constexpr int32_t BASE_BUCEO = 9;

}  // namespace

// ---- Floor tests ----------------------------------------------------------------------------------

bool MotorPeaton::EsSueloFirme(const PoligonoMapa* p) const
{
    return p != nullptr && p->IsTransitable() && !IsTerrenoAgua(p->tipoTerreno) &&
           (p->flags & (POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA)) == 0 && IsSueloPermitido(p);
}

bool MotorPeaton::EsSueloBajo(const PoligonoMapa* p) const
{
    if (p == nullptr || !p->IsTransitable() || IsTerrenoAgua(p->tipoTerreno)) return false;
    if ((p->flags & POLIGONO_ALAMBRADA) && !(flags & PEATON_ATRAVIESA_ALAMBRADAS)) return false;
    return IsSueloPermitido(p);
}

bool MotorPeaton::EsPoligonoAgua(const PoligonoMapa* p) const
{
    return p != nullptr && p->IsTransitable() &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA ||
            p->tipoTerreno == TERRENO_SUBMARINO) &&
           IsSueloPermitido(p);
}

// ---- Posture checks ------------------------------------------------------------------------------

bool MotorPeaton::IsMarcha(int32_t desde, int32_t hasta) const
{
    return actividad == ACT_LIBRE && modoSuelo >= desde && modoSuelo <= hasta;
}

bool MotorPeaton::IsPosturaEstatica(uint32_t tipos) const
{
    return actividad == ACT_POSTURA_ESTATICA && tipoPosturaEstatica >= 0 && tipoPosturaEstatica < 32 &&
           (tipos >> tipoPosturaEstatica & 1u) != 0;
}

bool MotorPeaton::IsCambiando(int32_t desde, int32_t hacia) const
{
    return actividad == ACT_CAMBIO_POSTURA && bicho != nullptr && bicho->GetEstadoFisico() == desde &&
           estadoFisicoDestino == hacia;
}

namespace {

// Kinds 1 to 4 and 6 to 8, as a bit set.
constexpr uint32_t TIPOS_SIN_VIGILANCIA = 0x1DE;

}  // namespace

bool MotorPeaton::PuedeDePie(const PoligonoMapa* p) const
{
    const bool situacion = actividad == ACT_LIBRE || actividad == ACT_CAIDO || actividad == ACT_MONTADO ||
                           actividad == ACT_HABITACULO || actividad == ACT_POSTURA_ESTATICA ||
                           (actividad == ACT_BUCEO && tipoBuceo == 1) || IsCambiando(FST_ANDANDO, FST_AGACHADO) ||
                           IsCambiando(FST_AGACHADO, FST_ANDANDO) || IsCambiando(FST_NADANDO, FST_ANDANDO);
    return situacion && EsSueloFirme(p);
}

bool MotorPeaton::PuedeAgachado(const PoligonoMapa* p) const
{
    const bool situacion = IsMarcha(1, 4) || actividad == ACT_MONTADO || actividad == ACT_HABITACULO ||
                           IsCambiando(FST_ANDANDO, FST_AGACHADO) || IsCambiando(FST_AGACHADO, FST_ANDANDO) ||
                           IsCambiando(FST_NADANDO, FST_AGACHADO) || IsCambiando(FST_AGACHADO, FST_NADANDO) ||
                           IsCambiando(FST_ENCORVADO, FST_AGACHADO) || IsCambiando(FST_AGACHADO, FST_ENCORVADO) ||
                           IsPosturaEstatica(TIPOS_SIN_VIGILANCIA);
    return situacion && EsSueloBajo(p);
}

bool MotorPeaton::PuedeEncorvado(const PoligonoMapa* p) const
{
    const bool situacion = IsMarcha(2, 3) || IsCambiando(FST_ANDANDO, FST_AGACHADO) ||
                           IsCambiando(FST_AGACHADO, FST_ANDANDO) || IsPosturaEstatica(TIPOS_SIN_VIGILANCIA);
    return situacion && EsSueloFirme(p);
}

bool MotorPeaton::PuedeArrodillado(const PoligonoMapa* p) const
{
    const bool situacion = IsMarcha(2, 4) || IsCambiando(FST_ANDANDO, FST_AGACHADO) ||
                           IsCambiando(FST_AGACHADO, FST_ANDANDO) || IsPosturaEstatica(0x1FE);
    return situacion && EsSueloFirme(p);
}

bool MotorPeaton::PuedeTumbado(const PoligonoMapa* p) const
{
    const bool situacion = IsMarcha(2, 4) || IsCambiando(FST_ANDANDO, FST_AGACHADO) ||
                           IsCambiando(FST_AGACHADO, FST_ANDANDO) || IsPosturaEstatica(TIPOS_SIN_VIGILANCIA);
    return situacion && EsSueloBajo(p);
}

bool MotorPeaton::PuedePosturaEn(int32_t postura, const PoligonoMapa* p, bool enPoligono) const
{
    const bool buceoConEquipo = actividad == ACT_BUCEO && tipoBuceo == 1;
    switch (postura) {
    case FST_ANDANDO: return PuedeDePie(p);
    case FST_NADANDO: return (IsMarcha(1, 3) || actividad == ACT_HABITACULO || buceoConEquipo) && EsPoligonoAgua(p);
    case FST_BUCEANDO:
        // Only on a given polygon: diving is entered through its own operation.
        return enPoligono &&
               (IsMarcha(1, 3) || buceoConEquipo || actividad == ACT_MONTADO || actividad == ACT_HABITACULO) &&
               EsPoligonoAgua(p);
    case FST_ENHABITACULO:
    case FST_ENTRANDO_HABITACULO:
    case FST_SALIENDO_HABITACULO:
    case FST_EN_EXTERIOR_HABITACULO: return !enPoligono;
    case FST_AGACHADO: return PuedeAgachado(p);
    case FST_ENCORVADO: return PuedeEncorvado(p);
    case FST_ARRODILLADO: return PuedeArrodillado(p);
    case FST_TUMBADO: return PuedeTumbado(p);
    case FST_VENTANA_ABAJO:
    case FST_VENTANA_LATERAL:
        return (actividad == ACT_LIBRE || IsPosturaEstatica(TIPOS_SIN_VIGILANCIA)) && EsSueloFirme(p);
    case FST_PARAPETADO_LATERAL:
    case FST_LLEVANDO_ALGO:
    case FST_VIGILANDO_VENTANA:
    case FST_BUSCANDO_EN_VENTANA: return IsMarcha(2, 2) && EsSueloFirme(p);
    case FST_PARAPETADO_ABAJO: return IsMarcha(2, 3) && EsSueloFirme(p);
    case FST_PARAPETADO_ALTO: return (IsMarcha(2, 4) || IsPosturaEstatica(0x1C6)) && EsSueloFirme(p);
    default: return false;
    }
}

bool MotorPeaton::PuedeAdoptarModo(uint32_t codigo)
{
    return PuedePosturaEn(static_cast<int32_t>(codigo), bicho != nullptr ? bicho->GetPoligono() : nullptr, false);
}

bool MotorPeaton::PuedeAdoptarModoEn(uint32_t codigo, int32_t /*ignorado*/, PoligonoMapa* poligono)
{
    return PuedePosturaEn(static_cast<int32_t>(codigo), poligono, true);
}

bool MotorPeaton::PuedeEstarNormal() { return PuedeDePie(bicho != nullptr ? bicho->GetPoligono() : nullptr); }

bool MotorPeaton::PuedeEstarEnPostura11() { return PuedeAgachado(bicho != nullptr ? bicho->GetPoligono() : nullptr); }

// ---- Dimensions ------------------------------------------------------------------------------------

int32_t MotorPeaton::PonAlturas(float altura, float grafica, uint8_t cilindro)
{
    if (bicho == nullptr) return 1;
    AjustaVolumen(altura, static_cast<int32_t>(grafica), cilindro != 0);
    alturaGrafica = grafica;
    seleccionCilindro = cilindro;
    return 0;
}

int32_t MotorPeaton::SetPosturaPorIndice(int32_t indice)
{
    const RegistroPostura& r = GetTablaPosturas().GetRegistroIndice(indice);
    return PonAlturas(r.alturaColision, r.alturaGrafica, r.seleccionCilindro);
}

int32_t MotorPeaton::AplicaPosturaActual()
{
    if (bicho == nullptr) return 1;
    const RegistroPostura& r = GetTablaPosturas().GetRegistro(bicho->GetEstadoFisico());
    return PonAlturas(r.alturaColision, r.alturaGrafica, r.seleccionCilindro);
}

// ---- Starting and applying a change -----------------------------------------------------------------

bool MotorPeaton::IniciaCambioPostura(int32_t postura)
{
    estadoFisicoDestino = postura;
    const int32_t animacion =
        bicho != nullptr ? GetTablaPosturas().GetTransicion(bicho->GetEstadoFisico(), postura).animacion : -1;
    IniciaTransicionPostura();
    if (animacion == -1) {
        actividad = ACT_CAMBIO_POSTURA;
        AplicaPostura();
        AnulaInclinacion();
        return false;
    }
    PonAnimacionMotor(animacion, -1);
    PonCambiandoPostura();
    estado = MOV_EN_CURSO;
    AnulaInclinacion();
    return true;
}

void MotorPeaton::IniciaTransicionPostura()
{
    const bool alambradas = (flags & PEATON_ATRAVIESA_ALAMBRADAS) != 0;
    if (estadoFisicoDestino == FST_AGACHADO || estadoFisicoDestino == FST_TUMBADO)
        SetReglaSuelo(alambradas ? REGLA_AGACHADO_ALAMBRADA : REGLA_AGACHADO);
    actividad = ACT_CAMBIO_POSTURA;
    const RegistroPostura& r = GetTablaPosturas().GetRegistro(estadoFisicoDestino);
    alturaPostura = r.radioColision;
    desplazamientoPostura = r.desplazamientoColision;
    // A body that lies down goes low as soon as it starts.
    if (r.aplicaAlInicio) PonAlturas(r.alturaColision, r.alturaGrafica, r.seleccionCilindro);
}

void MotorPeaton::AplicaPostura()
{
    if (bicho == nullptr) return;
    QuitaAnimacionMotor();
    bicho->QuitaAnguloAnimForzado();
    bicho->QuitaPosAnimMotor();
    bicho->QuitaPosAnimForzada();
    if (bicho->GetEstadoFisico() == FST_BUCEANDO) AnulaInclinacion();
    const TablaPosturas& tabla = GetTablaPosturas();
    if (tabla.GetRegistro(bicho->GetEstadoFisico()).dummy) bicho->QuitaDummy();
    const int32_t postura = estadoFisicoDestino;
    bicho->SetEstadoFisico(postura);
    const RegistroPostura& r = tabla.GetRegistro(postura);
    alturaPostura = r.radioColision;
    desplazamientoPostura = r.desplazamientoColision;

    const bool alambradas = (flags & PEATON_ATRAVIESA_ALAMBRADAS) != 0;
    auto estatica = [this](int32_t tipo) {
        actividad = ACT_POSTURA_ESTATICA;
        tipoPosturaEstatica = tipo;
        SetReglaSuelo(REGLA_DE_PIE);
        PonEstadoNormal();
        movimientoLibre = 0;
    };
    auto marcha = [this](int32_t modo, int32_t regla, uint8_t libre) {
        actividad = ACT_LIBRE;
        modoSuelo = modo;
        if (regla >= 0) SetReglaSuelo(regla);
        PonEstadoNormal();
        movimientoLibre = libre;
    };
    switch (postura) {
    case FST_ANDANDO:
        marcha(SUELO_TIERRA,
               alambradas && bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_CRUZA_ALAMBRADA_DE_PIE) ? REGLA_DE_PIE_ALAMBRADA
                                                                                              : REGLA_DE_PIE,
               1);
        break;
    case FST_NADANDO: marcha(SUELO_AGUA, REGLA_NADANDO, 1); break;
    case FST_AGACHADO: marcha(SUELO_AGACHADO, -1, 1); break;
    case FST_ENCORVADO: marcha(SUELO_CUARTO, REGLA_DE_PIE, 1); break;
    case FST_LLEVANDO_ALGO: marcha(SUELO_ANIMAL, REGLA_DE_PIE, 0); break;
    case FST_BUCEANDO:
        actividad = ACT_BUCEO;
        SetReglaSuelo(REGLA_BUCEANDO);
        movimientoLibre = 0;
        pasoInclinacionBuceo = PASO_INCLINACION_BUCEO;
        peticion.PonCapa2(CAPA_BUCEO_QUIETO);
        peticion.PonBase(BASE_BUCEO);
        peticion.Aplica();
        SetEstado(EP_BUCEANDO);
        // Already moving, the diver swims on with the fast stroke.
        peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CAPA_BUCEO : CAPA_BUCEO_QUIETO);
        break;
    case FST_ENHABITACULO:
    case FST_ENTRANDO_HABITACULO:
    case FST_SALIENDO_HABITACULO:
        actividad = ACT_HABITACULO;
        PonEstadoNormal();
        movimientoLibre = 0;
        break;
    case FST_EN_EXTERIOR_HABITACULO:
        actividad = ACT_HABITACULO;
        SetReglaSuelo(REGLA_DE_PIE);
        PonEstadoNormal();
        movimientoLibre = 0;
        break;
    case FST_ANDANDO_DE_LADO:
        actividad = ACT_DE_LADO;
        SetReglaSuelo(REGLA_DE_PIE);
        PonEstadoNormal();
        movimientoLibre = 1;
        break;
    case FST_ARRODILLADO: estatica(1); break;
    case FST_TUMBADO:
        // The floor rule was set when the change started.
        actividad = ACT_POSTURA_ESTATICA;
        tipoPosturaEstatica = 2;
        PonEstadoNormal();
        movimientoLibre = 0;
        break;
    case FST_VENTANA_ABAJO: estatica(3); break;
    case FST_VENTANA_LATERAL: estatica(4); break;
    case FST_VIGILANDO_VENTANA: estatica(5); break;
    case FST_PARAPETADO_ABAJO: estatica(6); break;
    case FST_PARAPETADO_LATERAL: estatica(7); break;
    case FST_PARAPETADO_ALTO: estatica(8); break;
    case FST_BUSCANDO_EN_VENTANA: estatica(9); break;
    default: break;
    }
    if (!r.aplicaAlInicio)
        PonAlturas(r.alturaColision == ALTURA_PROPIA ? alturaNormal : r.alturaColision, r.alturaGrafica,
                   r.seleccionCilindro);
}

void MotorPeaton::PasoCambiandoPostura()
{
    if (cuentaAnimacion > 0) --cuentaAnimacion;
    if (cuentaAnimacion == 0) {
        AplicaPostura();
        estado = MOV_TERMINADO;
    }
}

// ---- Requests ----------------------------------------------------------------------------------------

void MotorPeaton::CompletaCambioPostura()
{
    if (actividad == ACT_CAMBIO_POSTURA) AplicaPostura();
}

bool MotorPeaton::PidePostura(int32_t postura, bool conDummy, void* objeto)
{
    if (bicho == nullptr) return false;
    bicho->QuitaPosAnimForzada();
    CompletaCambioPostura();
    if (conDummy && GetTablaPosturas().GetRegistro(postura).dummy) bicho->InsertaDummy(objeto);
    if (!IniciaCambioPostura(postura)) estado = MOV_TERMINADO;
    peticion.Aplica();
    return true;
}

bool MotorPeaton::PonPosturaNormal() { return PonPosturaSiPuede(PuedeEstarNormal(), FST_ANDANDO, false); }

bool MotorPeaton::PonPostura11() { return PonPosturaSiPuede(PuedeEstarEnPostura11(), FST_AGACHADO, true); }

// A posture asked for by a command: true only when the body cannot move at all; a posture the body
// cannot take ends the movement.
bool MotorPeaton::PonPosturaSiPuede(bool puede, int32_t postura, bool conDummy)
{
    if (inmovilizado) return true;
    finPendiente = 0;
    if (!puede) {
        FinalizaMovimiento();
        return false;
    }
    PidePostura(postura, conDummy, nullptr);
    return false;
}

void MotorPeaton::PonPosturaConParametro(int32_t carga)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (!IsMarcha(SUELO_TIERRA, SUELO_TIERRA) || bicho == nullptr || !EsSueloFirme(bicho->GetPoligono())) {
        FinalizaMovimiento();
        return;
    }
    tipoCarga = carga;
    PidePostura(FST_LLEVANDO_ALGO, true, nullptr);
}

void MotorPeaton::CambiaPostura(uint32_t codigo, Bicho* objeto)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    const int32_t postura = static_cast<int32_t>(codigo);
    SalDeEstado();
    if (!PuedeAdoptarModo(codigo)) {
        FinalizaMovimiento();
        return;
    }
    bicho->QuitaPosAnimForzada();
    switch (postura) {
    case FST_ANDANDO: PidePostura(postura, false, nullptr); return;
    case FST_NADANDO:
        // Shallow or deep water at the surface; not under water.
        if (PoligonoMapa* suelo = bicho->GetPoligono();
            suelo != nullptr && (suelo->tipoTerreno == TERRENO_ORILLA || suelo->tipoTerreno == TERRENO_AGUA))
            EntraANadar(bicho->GetPosicion(), suelo);
        break;
    case FST_BUCEANDO: break;
    case FST_ENHABITACULO:
    case FST_ENTRANDO_HABITACULO:
    case FST_SALIENDO_HABITACULO:
    case FST_EN_EXTERIOR_HABITACULO:
        bicho->SetEstadoFisico(postura);
        PonEstadoNormal();
        estado = MOV_TERMINADO;
        break;
    case FST_AGACHADO:
    case FST_ENCORVADO:
    case FST_ARRODILLADO:
    case FST_TUMBADO:
    case FST_VENTANA_ABAJO:
    case FST_VENTANA_LATERAL:
    case FST_ANDANDO_DE_LADO:
    case FST_PARAPETADO_LATERAL:
    case FST_PARAPETADO_ABAJO:
    case FST_LLEVANDO_ALGO:
    case FST_PARAPETADO_ALTO:
    case FST_VIGILANDO_VENTANA:
    case FST_BUSCANDO_EN_VENTANA: PidePostura(postura, true, objeto); return;
    default: bicho->SetEstadoFisico(postura); break;
    }
    peticion.Aplica();
}

void MotorPeaton::FijaPostura(int32_t codigo, Bicho* /*objeto*/)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    if (!PuedeAdoptarModo(static_cast<uint32_t>(codigo))) {
        FinalizaMovimiento();
        return;
    }
    estadoFisicoDestino = codigo;
    IniciaTransicionPostura();
    AplicaPostura();
    peticion.Aplica();
}

// ---- Placing at once -----------------------------------------------------------------------------------

void MotorPeaton::ColocaEnDestino()
{
    if (bicho == nullptr) return;
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
}

void MotorPeaton::ColocaConPostura(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t escena,
                                   int32_t postura, bool comoPaso)
{
    bicho->SetPosicionEnEscena(escena, punto, poligono);
    destino.angulo = angulo;
    destino.destino = punto;
    destino.poligono = poligono;
    if (comoPaso) {
        AplicaPasoPropuesto(destino);
    } else {
        ColocaEnDestino();
    }
    estadoFisicoDestino = postura;
    IniciaTransicionPostura();
    AplicaPostura();
    peticion.Aplica();
}

bool MotorPeaton::SituaEnTierra(const Vector3D* posicion, int32_t escenario)
{
    return SituaEnSuelo(posicion, escenario, false);
}

bool MotorPeaton::SituaEnTierra2(const Vector3D* posicion, int32_t escenario)
{
    return SituaEnSuelo(posicion, escenario, true);
}

// Places the body on the floor under the point, standing on firm floor, or crouched on low floor (a
// low passage) when `agachado`; a floor that does not suit ends the movement. True only when the body
// cannot move at all.
bool MotorPeaton::SituaEnSuelo(const Vector3D* posicion, int32_t escenario, bool agachado)
{
    if (inmovilizado) return true;
    finPendiente = 0;
    if (bicho == nullptr || posicion == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    GeometriaEscenario* g = malla.GetGeometriaEscenario(escenario);
    PoligonoMapa* p = g != nullptr ? malla.GetPoligonoBajoPunto(g, posicion->x, posicion->y, posicion->z) : nullptr;
    if (!(agachado ? EsSueloBajo(p) : EsSueloFirme(p))) {
        FinalizaMovimiento();
        return false;
    }
    if (agachado)
        ColocaConPostura(*posicion, p, bicho->GetAngulo(), escenario, FST_AGACHADO, true);
    else
        ColocaConPostura(*posicion, p, bicho->GetAngulo(), GetIndiceEscenarioPoligono(p), FST_ANDANDO, false);
    estado = MOV_TERMINADO;
    return false;
}

void MotorPeaton::PonDePieEnPoligono(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    ColocaConPostura(punto, poligono, angulo, GetIndiceEscenarioPoligono(poligono), FST_ANDANDO, false);
}

void MotorPeaton::PonAgachadoEnPoligono(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    ColocaConPostura(punto, poligono, angulo, GetIndiceEscenarioPoligono(poligono), FST_AGACHADO, false);
}

// ---- Water ---------------------------------------------------------------------------------------

void MotorPeaton::AnulaInclinacion()
{
    inclinacionBuceo = 0.0f;
    velocidadVertical = 0.0f;
    if (bicho != nullptr) bicho->SetGiroModelo(0);
}

bool MotorPeaton::EntraANadar(const Vector3D& punto, PoligonoMapa* poligono)
{
    // Swimming is taken from the surface gaits, from ordinary diving, or from a cabin.
    const bool puedeNadar = IsMarcha(1, 3) || (actividad == ACT_BUCEO && modoBuceo == 1) || actividad == ACT_HABITACULO;
    if (poligono == nullptr || bicho == nullptr || !puedeNadar || !EsPoligonoAgua(poligono)) {
        FinalizaMovimiento();
        return false;
    }
    estadoFisicoDestino = FST_NADANDO;
    IniciaTransicionPostura();
    AplicaPostura();
    peticion.PonCapa2(0);
    peticion.Aplica();
    TerminaActividad();
    if (poligono != bicho->GetPoligono()) {
        destino.destino = Vector3D{punto.x, punto.y, poligono->GetAlturaEn(punto.x, punto.y)};
        destino.poligono = poligono;
        bicho->SetPosicion(destino.destino, poligono, bicho->GetAngulo());
        AnulaInclinacion();
    }
    return true;
}
