#include "Juego/Personajes/AULlevarMuerto.h"

#include <algorithm>
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/AUBucear.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t EVENTO_IMPACTO_ACCION = 5;
// How far onto the shore, past the water's edge, a character stands to throw a body in.
constexpr float ADENTRO_ORILLA = 6.0f;
// The requests that open and close a sector door.
constexpr int32_t EVENTO_ABRE_PUERTA = 142;
constexpr int32_t EVENTO_CIERRA_PUERTA = 143;
// The landing sound of a body and its volume.
constexpr uint32_t SONIDO_CAIDA_CUERPO = CodigoCuatro("CACU");
constexpr float VOLUMEN_CAIDA_CUERPO = 0.75f;
// An entity about to leave the world: not a body to take.
constexpr uint32_t ENTIDAD_SALIENDO = 0x2000000;
// Entities that never count as the carried body of the status record.
constexpr uint32_t ENTIDAD_NO_CUERPO = 0x100 | 0x200;
// The world lists a disposed-of body leaves: selectable, visible, collision.
constexpr uint16_t LISTAS_CUERPO_ELIMINADO = LISTA_SELE | LISTA_VISI | LISTA_CHOC;
// The approach kinds of a walk to a bicho and of the free point next to the character.
constexpr int32_t APROXIMACION_CUERPO = 2;
constexpr int32_t APROXIMACION_SUELO = 4;
// The radius of the selection cylinder of a body put down.
constexpr int32_t RADIO_SELECCION_CUERPO = 30;
// A throw needs the character to face within this of the target.
constexpr int32_t GRADOS_LANZAMIENTO = 5;
constexpr uint32_t ANGULO_LANZAMIENTO = ANGULO_10 / 2;
constexpr uint32_t MEDIA_VUELTA = ANGULO_180;
// The keyboard words that mean nothing on their own.
constexpr uint32_t TECLADO_SOLO_ACCION = 0x40;

int32_t TipoComporDe(const Bicho* b) { return b != nullptr ? b->GetTipoCompor() : 0; }

const DatosVentana* DatosVentanaDe(const Bicho* b)
{
    return TipoComporDe(b) == TIPO_COMPOR_VENTANA ? static_cast<const DatosVentana*>(b->GetDatosTipo()) : nullptr;
}

OcupantesRemolque* RemolqueDe(const Bicho* b) { return b != nullptr ? b->GetOcupantes() : nullptr; }

}  // namespace

void AULlevarMuerto::LimpiaCampos()
{
    estado = LLEVAR_QUIETO;
    cuerpo = nullptr;
    objetivo = nullptr;
    paso = nullptr;
    puerta = nullptr;
    arrastrar = 0;
    anguloLanzamiento = 0;
    puntoLanzamiento = Vector3D{0.0f, 0.0f, 0.0f};
    poligonoLanzamiento = nullptr;
    puntoEntierro = Vector3D{0.0f, 0.0f, 0.0f};
    poligonoEntierro = nullptr;
    padActivo = 0;
    tecladoActivo = 0;
    correr = 0;
    desaparece = 0;
}

int32_t AULlevarMuerto::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    correr = 1;
    const int32_t r = AccionUsuario::Configura(nodo);
    if (IsConfigurada()) PrecargaSonido(SONIDO_CAIDA_CUERPO);
    arrastrar = nodo != nullptr && nodo->GetBool("ARRASTRAR", false) ? 1 : 0;
    return r;
}

bool AULlevarMuerto::VentanaPermiteLanzar(const Bicho* ventana)
{
    const DatosVentana* d = DatosVentanaDe(ventana);
    return d != nullptr && ((d->banderas & BANDERA_VENTANA_IMPULSO) != 0 || d->esVentana == 0);
}

bool AULlevarMuerto::BuscaPuntoOrilla(const Bicho* personaje, const Vector3D& punto, PoligonoMapa* poligono,
                                      Vector3D* salida, PoligonoMapa** salidaPoligono, uint32_t* angulo)
{
    const PoligonoMapa* suelo = personaje != nullptr ? personaje->GetPoligono() : nullptr;
    if (poligono == nullptr || suelo == nullptr || !IsTerrenoAgua(poligono->tipoTerreno) ||
        IsTerrenoAgua(suelo->tipoTerreno) || (suelo->flags & POLIGONO_TRANSITABLE) == 0 ||
        GetEscenarioDePoligono(poligono) != GetEscenarioDePoligono(suelo))
        return false;
    // Along the line from the water point towards the character, the first dry ground he may stand
    // on past the water's edge: the bank, however far he stands from it and whatever lies between.
    RecorridoSegmento recorrido;
    if (recorrido.Empieza2d({punto.x, punto.y}, {personaje->GetPosicion().x, personaje->GetPosicion().y}, poligono) !=
        0)
        return false;
    while (recorrido.Siguiente()) {
        PoligonoMapa* p = recorrido.poligonoActual;
        if (p == nullptr || IsTerrenoAgua(p->tipoTerreno) || !IsPoligonoValidoParaBicho(p, personaje, 0, 0)) continue;
        // A few units onto that ground (halfway across it when it is narrower), so that he stands
        // clear of the water's edge.
        Vector3D tras = recorrido.GetPuntoTrasCruce();
        const Punto2D cruce = recorrido.GetPuntoCruce2d();
        const Punto2D fin = recorrido.GetPuntoSalida();
        const float longitud = recorrido.GetLongitud2d();
        const float dentro = std::min(std::hypot(fin.x - cruce.x, fin.y - cruce.y) * 0.5f, ADENTRO_ORILLA);
        if (longitud > 0.0f && dentro > 0.2f) {
            const Vector3D q{cruce.x + recorrido.delta.x / longitud * dentro,
                             cruce.y + recorrido.delta.y / longitud * dentro, 0.0f};
            if (p->ContienePunto(q.x, q.y)) tras = q;
        }
        const Vector3D orilla{tras.x, tras.y, p->GetAlturaEn(tras.x, tras.y)};
        *salida = orilla;
        *salidaPoligono = p;
        *angulo = uint32_t(AnguloDeVector(punto.x - orilla.x, punto.y - orilla.y));
        return true;
    }
    return false;
}

bool AULlevarMuerto::IsCuerpoLlevado() const
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    return cuerpo != nullptr && remolque != nullptr && remolque->Contiene(cuerpo);
}

bool AULlevarMuerto::IsCuerpoValido() const
{
    if (cuerpo == nullptr || cuerpo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_SALIENDO)) return false;
    Bicho* portador = cuerpo->GetContenedor();
    return portador == nullptr || portador == bicho;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AULlevarMuerto::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (bicho == nullptr || compor == nullptr) return false;
    const bool sinCuerpo = estado == LLEVAR_QUIETO || estado == LLEVAR_A_CUERPO || estado == LLEVAR_LEVANTANDOSE;
    switch (orden->tipo) {
    case V_COGE_CADAVER: CogeCadaver(*orden); return true;
    case V_TIRA_MUERTO: TiraMuerto(*orden); return true;
    case V_TIRA_MUERTO_A_POS: TiraMuertoAPos(*orden); return true;
    case V_ENTIERRA_MUERTO: Entierra(*orden); return true;
    case V_VETE_A_PUNTO:
    case V_BUCEA_A_PUNTO:
        if (sinCuerpo) return false;
        AndaConCuerpo(*orden);
        return true;
    case V_DEJA_DE_IR:
    case V_PARA_BUCEAR: DejaDeIr(); return true;
    case V_AVANZA_SEGUN_PAD:
        if (sinCuerpo) return false;
        AvanzaSegunPad(*orden);
        return true;
    case V_USA_TRANSFER:
    case V_USA_TRANSFER_SUMERGIDO: UsaPaso(*orden); return true;
    case V_BUCEA_SEGUN_TECLADO: ControlTeclado(*orden); return true;
    case V_ABRE_CIERRA_PUERTA_INTERIOR: return PuertaInterior(*orden);
    default: return false;
    }
}

void AULlevarMuerto::CogeCadaver(const Orden& orden)
{
    if (estado != LLEVAR_QUIETO && estado != LLEVAR_A_CUERPO && estado != LLEVAR_LEVANTANDOSE) return;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    // The same body again: only a change between walking and running restarts the walk.
    if (nuevo != nullptr && nuevo == cuerpo && orden.correr == correr) return;
    correr = orden.correr;
    cuerpo = nuevo;
    if (cuerpo == nullptr) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    if (compor->SigueListaPuntos(cuerpo, correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_CUERPO) != 0) {
        Termina();
        return;
    }
    estado = LLEVAR_A_CUERPO;
}

void AULlevarMuerto::TiraMuerto(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    objetivo = p != nullptr ? p->bicho : nullptr;
    if (objetivo == nullptr) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    if (compor->SigueListaPuntos(objetivo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_CUERPO) !=
        0) {
        Termina();
        return;
    }
    estado = LLEVAR_A_OBJETIVO;
    if (TipoComporDe(objetivo) == TIPO_COMPOR_VENTANA) {
        // Out of the window: the character faces it from inside, opposite to its heading.
        anguloLanzamiento = objetivo->GetAngulo() + MEDIA_VUELTA;
    } else {
        const Vector3D& a = bicho->GetPosicion();
        const Vector3D& b = objetivo->GetPosicion();
        anguloLanzamiento = uint32_t(AnguloDeVector(b.x - a.x, b.y - a.y));
    }
}

void AULlevarMuerto::TiraMuertoAPos(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (p == nullptr || p->pos.poligono == nullptr) return;
    desaparece = 1;
    compor->SetEnAccion(true);
    puntoLanzamiento = Vector3D{p->pos.x, p->pos.y, p->pos.z};
    poligonoLanzamiento = p->pos.poligono;
    Vector3D orilla;
    PoligonoMapa* poligonoOrilla = nullptr;
    uint32_t angulo = 0;
    if (BuscaPuntoOrilla(bicho, puntoLanzamiento, poligonoLanzamiento, &orilla, &poligonoOrilla, &angulo)) {
        // He throws from the shore, but the body lands in the water where it was aimed: put down at
        // the shore point it would lie on dry ground.
        anguloLanzamiento = angulo;
        const PosMundo destino{orilla.x, orilla.y, orilla.z, poligonoOrilla};
        if (compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) == 0) {
            estado = LLEVAR_A_PUNTO_LANZAMIENTO;
            return;
        }
    }
    Termina();
}

void AULlevarMuerto::Entierra(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (p == nullptr) return;
    puntoEntierro = Vector3D{p->pos.x, p->pos.y, p->pos.z};
    poligonoEntierro = p->pos.poligono;
    if (poligonoEntierro != nullptr && (poligonoEntierro->flags & POLIGONO_ENTERRABLE) != 0 &&
        compor->IrAPunto(p->pos, orden.correr == 1, compor->GetEstadoLogicoMarcha()) == 0) {
        estado = LLEVAR_A_ENTIERRO;
        return;
    }
    // Hard ground: the character stays where it is, still carrying.
    compor->DetieneMovimiento();
    estado = LLEVAR_CARGANDO;
}

void AULlevarMuerto::AndaConCuerpo(const Orden& orden)
{
    compor->SetEnAccion(true);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (p == nullptr || p->pos.poligono == nullptr) return;
    PosMundo destino = p->pos;
    if (!IsPoligonoValidoParaBicho(destino.poligono, bicho, 0, 0)) {
        PoligonoMapa* poligono = nullptr;
        Vector3D cerca;
        if (!BuscaPosicionValidaBicho({destino.x, destino.y, destino.z}, destino.poligono, bicho, &poligono, &cerca, 0,
                                      0) ||
            poligono == nullptr)
            return;
        destino = PosMundo{cerca.x, cerca.y, cerca.z, poligono};
    }
    // Carrying, the character never runs.
    if (compor->IrAPunto(destino, false, compor->GetEstadoLogicoMarcha()) == 0) estado = LLEVAR_ANDANDO;
}

void AULlevarMuerto::DejaDeIr()
{
    if (estado == LLEVAR_ANDANDO || estado == LLEVAR_A_OBJETIVO) {
        compor->DetieneMovimiento();
        estado = LLEVAR_CARGANDO;
        objetivo = nullptr;
        return;
    }
    Termina();
}

void AULlevarMuerto::AvanzaSegunPad(const Orden& orden)
{
    if (estado != LLEVAR_PAD) compor->DetieneMovimiento();
    compor->SetEnAccion(true);
    const bool corre = orden.correr == 1;
    const float velocidad = GetVelocidadSegunEstado(bicho, corre);
    const ParametrosDireccion* direccion = orden.Get<ParametrosDireccion>();
    if (Motor* motor = bicho->GetMotor())
        motor->MueveEnDireccion(direccion != nullptr ? uint32_t(direccion->valor) : bicho->GetAngulo(), velocidad,
                                corre);
    padActivo = 1;
    estado = LLEVAR_PAD;
}

void AULlevarMuerto::UsaPaso(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    paso = p != nullptr ? p->bicho : nullptr;
    if (paso != nullptr) compor->IrABicho(paso, false, 0);
    if (paso == nullptr || compor->GetEstadoMovimiento() == GM_FALLIDO) {
        compor->DetieneMovimiento();
        estado = LLEVAR_CARGANDO;
        return;
    }
    estado = LLEVAR_A_PASO;
}

void AULlevarMuerto::ControlTeclado(const Orden& orden)
{
    const ParametrosTeclas* teclas = orden.Get<ParametrosTeclas>();
    const uint32_t palabra = teclas != nullptr ? AUBucear::PalabraTeclas(teclas->teclas) : 0;
    if (palabra == 0 || palabra == TECLADO_SOLO_ACCION) return;
    compor->SetEnAccion(true);
    if (Motor* motor = bicho->GetMotor()) motor->ControlManual(palabra);
    estado = LLEVAR_TECLADO;
    tecladoActivo = 1;
}

bool AULlevarMuerto::IsPuertaLibre() const
{
    const DatosPuertaSector* datos = GetServiciosInteraccion().GetDatosPuertaSector(puerta);
    return datos != nullptr && datos->bloqueada == 0 && datos->cerradaPorEvento == 0;
}

bool AULlevarMuerto::PuertaInterior(const Orden& orden)
{
    if (cuerpo == nullptr) return false;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    puerta = p != nullptr ? p->bicho : nullptr;
    Vector3D a;
    Vector3D b;
    if (puerta != nullptr && puerta->GetTipoCompor() == TIPO_COMPOR_PUERTA_SECTOR && IsPuertaLibre() &&
        GetServiciosInteraccion().GetAccesosPuertaSector(puerta, a, b)) {
        // Either side of the leaf will do: the nearer one that the walk reaches.
        const int32_t escena = puerta->GetEscenario();
        const PosMundo accesos[2] = {{a.x, a.y, a.z, GetPoligonoBajoPuntoMundo(escena, a)},
                                     {b.x, b.y, b.z, GetPoligonoBajoPuntoMundo(escena, b)}};
        int32_t indice = 0;
        if (compor->IrAPosicionConOpciones(accesos, 2, orden.correr == 1, &indice, compor->GetEstadoLogicoMarcha()) ==
            0) {
            compor->SetEnAccion(true);
            estado = LLEVAR_A_PUERTA;
            return true;
        }
    }
    Termina();
    return true;
}

// ---- Taking the body and putting it down ------------------------------------------------------

void AULlevarMuerto::CogeCuerpo()
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    if (cuerpo == nullptr || remolque == nullptr || remolque->Anade(cuerpo) != 0) {
        Termina();
        return;
    }
    int32_t carga = CARGA_BUCEANDO;
    if (bicho->GetEstadoFisico() != FST_BUCEANDO) {
        cuerpo->RecibeEvento(arrastrar ? EVENTO_ARRASTRADO : EVENTO_COGIDO, bicho);
        carga = arrastrar ? CARGA_ARRASTRANDO : CARGA_A_HOMBROS;
    }
    if (Motor* motor = bicho->GetMotor()) motor->PonPosturaConParametro(carga);
    if (Animador* a = cuerpo->GetAnimador()) {
        a->EnganchaABicho(bicho);
        a->SetPortador(cuerpo, bicho);
    }
    estado = LLEVAR_CARGANDO;
}

void AULlevarMuerto::SonidoCaida(const Vector3D& punto, int32_t escena)
{
    ReproduceSonidoNombrado(SONIDO_CAIDA_CUERPO, punto, escena, nullptr, VOLUMEN_CAIDA_CUERPO);
}

void AULlevarMuerto::OcultaCuerpo()
{
    cuerpo->SetVisible(0);
    QuitaBichoListasMundo(cuerpo, LISTAS_CUERPO_ELIMINADO);
    cuerpo->RecibeEvento(EVENTO_ELIMINADO, nullptr);
}

void AULlevarMuerto::SueltaCuerpo(const Vector3D& punto, PoligonoMapa* poligono)
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    if (cuerpo == nullptr || remolque == nullptr) return;
    SonidoCaida(punto, GetEscenarioDePoligono(poligono));
    if (VentanaPermiteLanzar(objetivo)) {
        Motor* motorCuerpo = cuerpo->GetMotor();
        if (motorCuerpo != nullptr) motorCuerpo->SaltaAObjeto(objetivo);
        if (motorCuerpo == nullptr || motorCuerpo->GetEstadoMovimiento() == MOV_BLOQUEADO) {
            Termina();
            return;
        }
        remolque->Quita(cuerpo);
    } else {
        remolque->Saca(cuerpo, punto, poligono, GetEscenarioDePoligono(poligono));
    }
    if (Animador* a = cuerpo->GetAnimador()) {
        a->SueltaPortado();
        a->Desengancha();
    }
    cuerpo->RecibeEvento(arrastrar ? EVENTO_YA_NO_ARRASTRADO : EVENTO_SOLTADO, bicho);
    if (Motor* motor = bicho->GetMotor()) motor->PonPosturaNormal();
    if (desaparece) OcultaCuerpo();
}

void AULlevarMuerto::SueltaEnObjetivo()
{
    if (objetivo == nullptr) return;
    desaparece = 1;
    Vector3D punto = objetivo->GetPosicion();
    PoligonoMapa* poligono = objetivo->GetPoligono();
    switch (TipoComporDe(objetivo)) {
    case TIPO_COMPOR_VENTANA: desaparece = 0; break;
    case TIPO_COMPOR_ACCESO_ESCALA: {
        desaparece = 0;
        // At the foot of the access's ladder.
        const auto* acceso = dynamic_cast<const ComporAccesoEscala*>(objetivo->GetCompor());
        if (const ComporEscala* escala = acceso != nullptr ? GetComporEscala(acceso->escala) : nullptr) {
            punto = escala->escalada.puntoAbajo;
            poligono = escala->escalada.poligonoAbajo;
        }
        break;
    }
    default: break;
    }
    SueltaCuerpo(punto, poligono);
}

void AULlevarMuerto::EntierraCuerpo()
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    if (cuerpo == nullptr || remolque == nullptr) return;
    const int32_t escena = bicho->GetEscenario();
    SonidoCaida(puntoEntierro, escena);
    remolque->Saca(cuerpo, puntoEntierro, poligonoEntierro, escena);
    if (Animador* a = cuerpo->GetAnimador()) {
        a->SueltaPortado();
        a->Desengancha();
    }
    cuerpo->RecibeEvento(arrastrar ? EVENTO_YA_NO_ARRASTRADO : EVENTO_SOLTADO, bicho);
    cuerpo->RecibeEvento(EVENTO_ELIMINADO, nullptr);
    if (Motor* motor = bicho->GetMotor()) motor->PonPosturaNormal();
    cuerpo->SetVisible(0);
    QuitaBichoListasMundo(cuerpo, LISTAS_CUERPO_ELIMINADO);
}

void AULlevarMuerto::SueltaCuerpoEnSuelo()
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    Vector3D punto = bicho->GetPosicion();
    PoligonoMapa* poligono = bicho->GetPoligono();
    Vector3D libre;
    PoligonoMapa* poligonoLibre = nullptr;
    if (BuscaPuntoAproximacionBicho(bicho, cuerpo, &libre, &poligonoLibre, APROXIMACION_SUELO, nullptr, true, 0) &&
        poligonoLibre != nullptr) {
        punto = libre;
        poligono = poligonoLibre;
    }
    const int32_t escena = bicho->GetEscenario();
    SonidoCaida(punto, escena);
    remolque->Saca(cuerpo, punto, poligono, escena);
    cuerpo->SetVolSeleccionCilindro(RADIO_SELECCION_CUERPO);
    if (Animador* a = cuerpo->GetAnimador()) {
        a->SueltaPortado();
        a->Desengancha();
    }
    cuerpo->RecibeEvento(arrastrar ? EVENTO_YA_NO_ARRASTRADO : EVENTO_SOLTADO, bicho);
    if (Motor* motor = bicho->GetMotor()) motor->PonPosturaNormal();
}

void AULlevarMuerto::CruzaTransfer()
{
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) == 0) return;
    bicho->SetApoyoSuelo(suelo);
    if (Motor* motor = bicho->GetMotor()) motor->UsaAutoTransfer();
    CentraVisorSiSeleccionado(bicho);
}

// A walk to a throw or a burial that did not get there: the body is put down nowhere out of his
// reach, he stands still carrying it.
void AULlevarMuerto::SigueCargando()
{
    desaparece = 0;
    objetivo = nullptr;
    estado = LLEVAR_CARGANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AULlevarMuerto::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    const bool enCurso = movimiento == GM_EN_CURSO;
    switch (estado) {
    case LLEVAR_A_CUERPO:
        if (!IsCuerpoValido()) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                // Crouched: up first, then the body.
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = LLEVAR_LEVANTANDOSE;
            } else {
                CogeCuerpo();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case LLEVAR_ANDANDO:
        if (cuerpo == nullptr) {
            Termina();
        } else if (!enCurso) {
            compor->DetieneMovimiento();
            CruzaTransfer();
            estado = LLEVAR_CARGANDO;
        }
        break;
    case LLEVAR_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (IsCuerpoValido())
                CogeCuerpo();
            else
                Termina();
        }
        break;
    case LLEVAR_A_PASO:
        if (movimiento == GM_CONSEGUIDO) {
            if (paso != nullptr) CamaraSigueBichoPorPaso(bicho, paso, false);
            paso = nullptr;
            estado = LLEVAR_CARGANDO;
        }
        break;
    case LLEVAR_A_OBJETIVO:
        if (enCurso) break;
        compor->DetieneMovimiento();
        if (movimiento == GM_FALLIDO) {
            SigueCargando();
            break;
        }
        if (objetivo != nullptr && AnguloABicho(bicho, objetivo, GRADOS_LANZAMIENTO)) {
            SueltaEnObjetivo();
            Termina();
        } else {
            compor->EncararAngulo(anguloLanzamiento);
            estado = LLEVAR_ENCARANDO_OBJETIVO;
        }
        break;
    case LLEVAR_ENCARANDO_OBJETIVO:
        if (movimiento == GM_CONSEGUIDO) {
            SueltaEnObjetivo();
            Termina();
        }
        break;
    case LLEVAR_A_PUNTO_LANZAMIENTO:
        if (enCurso) break;
        compor->DetieneMovimiento();
        if (movimiento == GM_FALLIDO) {
            SigueCargando();
            break;
        }
        if (PuntoEnAnguloDeBicho(bicho, puntoLanzamiento, ANGULO_LANZAMIENTO)) {
            SueltaCuerpo(puntoLanzamiento, poligonoLanzamiento);
            Termina();
        } else {
            compor->EncararAngulo(anguloLanzamiento);
            estado = LLEVAR_ENCARANDO_PUNTO;
        }
        break;
    case LLEVAR_A_ENTIERRO:
        if (enCurso) break;
        compor->DetieneMovimiento();
        if (movimiento == GM_FALLIDO) {
            SigueCargando();
            break;
        }
        EntierraCuerpo();
        Termina();
        break;
    case LLEVAR_ENCARANDO_PUNTO:
        if (movimiento == GM_CONSEGUIDO) {
            SueltaCuerpo(puntoLanzamiento, poligonoLanzamiento);
            Termina();
        }
        break;
    case LLEVAR_PAD:
        // A pad held down sends an order every tick: a tick without one stops the walk.
        if (padActivo) {
            padActivo = 0;
        } else {
            CruzaTransfer();
            estado = LLEVAR_CARGANDO;
        }
        break;
    case LLEVAR_A_PUERTA:
        if (enCurso) break;
        if (bool abierta = false; IsPuertaLibre() && GetServiciosInteraccion().GetAperturaPuertaSector(puerta, abierta))
            puerta->RecibeEvento(abierta ? EVENTO_CIERRA_PUERTA : EVENTO_ABRE_PUERTA, bicho);
        estado = LLEVAR_CARGANDO;
        break;
    case LLEVAR_TECLADO:
        if (tecladoActivo)
            tecladoActivo = 0;
        else
            CruzaTransfer();
        break;
    default: break;
    }
}

bool AULlevarMuerto::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_IMPACTO_ACCION) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (golpeada) return true;
    // The body falls first; then the hit.
    Finaliza(FIN_PROPIO);
    if (compor != nullptr && datos != nullptr) compor->RecibeImpacto(*static_cast<const ImpactoBicho*>(datos));
    golpeada = 1;
    return true;
}

void AULlevarMuerto::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    if (bicho != nullptr && IsCuerpoValido() && IsCuerpoLlevado()) SueltaCuerpoEnSuelo();
    cuerpo = nullptr;
    objetivo = nullptr;
    paso = nullptr;
    if (compor != nullptr && bicho != nullptr && bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
    const uint8_t arrastra = arrastrar;
    LimpiaCampos();
    arrastrar = arrastra;
}

int32_t AULlevarMuerto::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr || bicho == nullptr) return 0;
    if (!IsCuerpoLlevado()) {
        parametros->mascaraCoger |= PUEDE_COGER_CUERPO;
        return 0;
    }
    parametros->banderasEstado |= LLEVA_CUERPO;
    if (!cuerpo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_NO_CUERPO)) parametros->cuerpoLlevado = cuerpo;
    parametros->resultado2 = RESULTADO_LLEVANDO;
    parametros->resultado = RESULTADO_LLEVANDO;
    return 0;
}

int32_t AULlevarMuerto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &cuerpo, flujo) == 0 &&
        GrabaCargaBicho(direccion, &objetivo, flujo) == 0 && GrabaCargaBicho(direccion, &puerta, flujo) == 0 &&
        GrabaCargaBicho(direccion, &paso, flujo) == 0 && GrabaCargaValor(direccion, &arrastrar, flujo) == 0 &&
        GrabaCargaValor(direccion, &anguloLanzamiento, flujo) == 0 &&
        GrabaCargaValor(direccion, &padActivo, flujo) == 0 && GrabaCargaValor(direccion, &tecladoActivo, flujo) == 0 &&
        GrabaCargaValor(direccion, &correr, flujo) == 0 &&
        GrabaCargaPosMundo(direccion, &puntoLanzamiento, &poligonoLanzamiento, flujo) == 0 &&
        GrabaCargaPosMundo(direccion, &puntoEntierro, &poligonoEntierro, flujo) == 0 &&
        GrabaCargaValor(direccion, &desaparece, flujo) == 0;
    // A state outside the table is a damaged save.
    if (!bien || estado < LLEVAR_QUIETO || estado > LLEVAR_TECLADO) {
        if (direccion == CARGA) {
            LimpiaCampos();
            LimpiaEnlaces();
        }
        return 1;
    }
    return 0;
}
