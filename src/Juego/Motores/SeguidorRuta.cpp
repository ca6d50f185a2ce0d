#include "Juego/Motores/SeguidorRuta.h"

#include <cmath>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/ConstruyeCamino.h"
#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "Juego/Navegacion/Motor.h"

namespace {

// The crouched flag of a bicho's entity word: it walks crouched and stands up crouched.
constexpr uint32_t ENTIDAD_AGACHADA = 0x80;
constexpr float DEFECTOS_VELOCIDAD[8] = {3.5f, 5.0f, 2.0f, 2.9f, 3.8f, 2.0f, 3.0f, 2.0f};

PosMundo Pos(const Vector3D& v, PoligonoMapa* p) { return {v.x, v.y, v.z, p}; }
bool IsAguaTerreno(const PoligonoMapa* p) { return p && p->tipoTerreno >= TERRENO_AGUA; }
uint32_t AnguloEntre(const Vector3D& a, const Vector3D& b)
{
    return static_cast<uint32_t>(static_cast<int32_t>(std::atan2(b.y - a.y, b.x - a.x) * 683565256.5544953));
}

// A leg through a ladder's access point ends with the character standing still on the ladder at
// that end: the route goes on with the climb to the next leg's polygon, up when it is the ladder's
// upper floor and down otherwise, as a route that starts on a ladder does. False (nothing asked)
// when the current leg is no such leg or the character is no longer on a ladder.
bool SigueEscalaDesdeAcceso(Motor* m, EntornoBuscador* entorno, const Camino* camino, int32_t etapa)
{
    const EtapaCamino* p = camino != nullptr ? camino->GetEtapa(etapa) : nullptr;
    const EtapaCamino* q = p != nullptr && etapa < camino->GetNumEtapas() ? camino->GetEtapa(etapa + 1) : nullptr;
    if (q == nullptr || p->tipo != LOCALIZACION_ESCALA_MARCA) return false;
    Bicho* escala = m->GetEscalaActual();
    EscalaRuta datos;
    if (escala == nullptr || entorno == nullptr || !entorno->LeeEscala(escala, datos)) return false;
    const PoligonoMapa* arriba = datos.IsConAcceso3() ? datos.accesos[2].poligono : datos.accesos[0].poligono;
    if (q->poligono == arriba)
        m->SubeEscala();
    else
        m->BajaEscala();
    return true;
}

}  // namespace

float SeguidorRuta::GetVelocidad(Bicho* b, int32_t columna)
{
    if (b && b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VELOCIDADES_PREFIJADAS)) {
        switch (columna) {
        case VELRUTA_ANDAR: return b->GetVelocidadAndar();
        case VELRUTA_CORRER: return b->GetVelocidadCorrer();
        case VELRUTA_AGACHADO: return b->GetVelocidadAgachado();
        case VELRUTA_NADAR: return b->GetVelocidadNadar();
        case VELRUTA_NADAR_RAPIDO: return b->GetVelocidadNadarRapido();
        case VELRUTA_BUCEAR: return b->GetVelocidadBucear();
        case VELRUTA_BUCEAR_RAPIDO: return b->GetVelocidadBucearRapido();
        case VELRUTA_EXTRA: return b->GetVelocidadExtra();
        default: break;
        }
    }
    return columna >= 0 && columna < 8 ? DEFECTOS_VELOCIDAD[columna] : 0.1f;
}

void SeguidorRuta::Reinicia()
{
    EntornoBuscador* conservado = entorno;
    this->~SeguidorRuta();
    new (this) SeguidorRuta();
    entorno = conservado;
}

int32_t SeguidorRuta::SetBicho(Bicho* nuevo)
{
    Reinicia();
    configurado = 1;
    bicho = nuevo;
    return 0;
}

void SeguidorRuta::SetCamino(Camino* nuevo)
{
    if (!configurado || !nuevo) return;
    camino = nuevo;
    pasosRestantes = 0;
    for (int32_t i = 0; i <= camino->GetNumEtapas(); ++i)
        if (camino->GetEtapa(i)->tipo == LOCALIZACION_PUERTA_ESCENARIO) ++pasosRestantes;
    ultimoPasoReclamado = -1;
}

Motor* SeguidorRuta::GetMotor() const { return bicho ? bicho->GetMotor() : nullptr; }

int32_t SeguidorRuta::EstadoMotor() const
{
    Motor* m = GetMotor();
    return m ? m->GetEstadoMovimiento() : MOV_BLOQUEADO;
}

uint32_t SeguidorRuta::OpcionesOrden() const
{
    return (corre ? 0x1u : 0u) | (opSigue ? 0x2u : 0u) | (opOrden ? 0x4u : 0u);
}

void SeguidorRuta::LimpiaBanderas()
{
    siguiendo = terminado = posturaPendiente = posturaMoviendo = restauraVelocidad = 0;
    posturaHecha = levantado = cruzando = enTransicion = aguaTrasTransicion = 0;
    colocacionPendiente = usandoEscala = movimientoDirecto = 0;
}

void SeguidorRuta::PonEstadoSegunMotor(int32_t a)
{
    if (cruzando) {
        if (faseCruce == 1 || faseCruce == 5) {
            estado = SEGUIDOR_EN_CURSO;
            return;
        }
        if (faseCruce < 2 || faseCruce > 4) {
            estado = SEGUIDOR_FALLIDO;
            return;
        }
    }
    switch (a) {
    case MOV_PARADO: estado = SEGUIDOR_PARADO; break;
    case MOV_EN_CURSO: estado = SEGUIDOR_EN_CURSO; break;
    case MOV_TERMINADO: estado = SEGUIDOR_LLEGADO; break;
    default:
        estado = SEGUIDOR_FALLIDO;
        if (bicho) bicho->QuitaObjetoManipulado();
        break;
    }
}

void SeguidorRuta::ReclamaPaso()
{
    if (!bicho) return;
    bicho->QuitaObjetoManipulado();
    if (pasosRestantes <= 0 || !camino) return;
    for (int32_t i = ultimoPasoReclamado + 1; i <= camino->GetNumEtapas(); ++i) {
        const EtapaCamino* e = camino->GetEtapa(i);
        if (e->tipo != LOCALIZACION_PUERTA_ESCENARIO) continue;
        if (e->poligono && e->poligono->puerta) bicho->SetObjetoManipulado(e->poligono->puerta, 1);
        ultimoPasoReclamado = i;
        --pasosRestantes;
        return;
    }
}

void SeguidorRuta::Inicia(int32_t modo, uint32_t opciones)
{
    Motor* m = GetMotor();
    if (opciones & SEGUIDOR_PERFIL_ALTURA) {
        indicePerfil = 0;
        indiceHorizonte = 1;
    }
    if (!m || !camino || (m->GetFlags() & 0x2)) return;
    if (opciones & SEGUIDOR_PERFIL_ALTURA) {
        opPerfil = 1;
        if (!ConstruyePerfil()) return;
        CalculaHorizonte(0);
        posicionInicio = bicho->GetPosicion();
    }
    if (siguiendo) {
        LimpiaBanderas();
        estado = SEGUIDOR_PARADO;
        m->SetOpcionRuta(1);
    }
    opSigue = (opciones & SEGUIDOR_SIGUE) ? 1 : 0;
    opLevanta = (opciones & SEGUIDOR_LEVANTA) ? 1 : 0;
    opVallasEspeciales = (opciones & SEGUIDOR_VALLAS_ESPECIALES) ? 1 : 0;
    opOrden = (opciones & SEGUIDOR_ORDEN) ? 1 : 0;
    opTeletransporte = (opciones & SEGUIDOR_TELETRANSPORTE) ? 1 : 0;
    opNoZambulle = (opciones & SEGUIDOR_NO_ZAMBULLE) ? 1 : 0;
    opPerfil = (opciones & SEGUIDOR_PERFIL_ALTURA) ? 1 : 0;
    siguienteEtapa = 0;
    posturaPendiente = 0;
    if (camino->usuarioEscala) m->Para();
    bool agotado = false;
    if (modo == 0) {
        movimientoDirecto = 0;
        terminado = 0;
        const int32_t limite = camino->GetNumEtapas() + 2;
        int32_t rondas = 0;
        bool fallo = false;
        int32_t a = m->GetEstadoMovimiento();
        // An idle motor counts as ready for the first target.
        if (a == MOV_PARADO) a = MOV_TERMINADO;
        while (!terminado && !cruzando && a == MOV_TERMINADO) {
            if (++rondas > limite) {
                agotado = true;
                break;
            }
            if (!SiguientePaso()) {
                fallo = true;
                break;
            }
            a = m->GetEstadoMovimiento();
        }
        if (fallo) estado = SEGUIDOR_FALLIDO;
    } else if (modo == 1) {
        m->Frena();
        movimientoDirecto = 1;
    } else {
        movimientoDirecto = 1;
    }
    if (agotado) estado = SEGUIDOR_FALLIDO;
    if (estado != SEGUIDOR_FALLIDO) PonEstadoSegunMotor(m->GetEstadoMovimiento());
    siguiendo = estado == SEGUIDOR_EN_CURSO ? 1 : 0;
    if (estado != SEGUIDOR_EN_CURSO) terminado = 0;
    if (!opTeletransporte && estado != SEGUIDOR_FALLIDO) ReclamaPaso();
}

int32_t SeguidorRuta::Actualiza()
{
    Motor* m = GetMotor();
    if (!m) return estado;
    if (cruzando && siguiendo) {
        PasoCruce();
        if (cruzando || !siguiendo) return estado;
    }
    if (siguiendo) {
        const int32_t limite = (camino ? camino->GetNumEtapas() : 0) + 2;
        int32_t a = m->GetEstadoMovimiento();
        for (int32_t rondas = 0;; ++rondas) {
            if (rondas > limite) {
                siguiendo = 0;
                estado = SEGUIDOR_FALLIDO;
                return estado;
            }
            if (a == MOV_EN_CURSO || !siguiendo || cruzando) {
                PonEstadoSegunMotor(a);
                return estado;
            }
            if (a == MOV_TERMINADO) {
                usandoEscala = 0;
                if (levantado || restauraVelocidad) {
                    if (restauraVelocidad) velocidad = VelocidadColumna(ColumnaAndar());
                    restauraVelocidad = 0;
                }
                if (enTransicion && aguaTrasTransicion) {
                    velocidad = VelocidadColumna(ColumnaNadar());
                    aguaTrasTransicion = 0;
                }
                enTransicion = 0;
                movimientoDirecto = 0;
                if (SigueEscalaDesdeAcceso(m, entorno, camino, etapaActual)) {
                    enTransicion = usandoEscala = 1;
                    a = m->GetEstadoMovimiento();
                    continue;
                }
                if (terminado) {
                    siguiendo = 0;
                    PonEstadoSegunMotor(a);
                    return estado;
                }
                if (colocacionPendiente) {
                    colocacionPendiente = 0;
                    PoligonoMapa* p = bicho->GetPoligono();
                    if (p && p->geometria) p = p->geometria->GetPoligonoDestino(bicho->GetPosicion(), puntoB, p);
                    if (p) {
                        const Vector3D b{puntoB.x, puntoB.y, p->GetAlturaEn(puntoB.x, puntoB.y)};
                        m->SituaEnPosicion(p, &b, bicho->GetAngulo(), false);
                    }
                }
                if (!SiguientePaso()) {
                    siguiendo = 0;
                    estado = SEGUIDOR_FALLIDO;
                    return estado;
                }
                a = m->GetEstadoMovimiento();
                continue;
            }
            if (a == MOV_BLOQUEADO) {
                siguiendo = 0;
                bicho->QuitaObjetoManipulado();
                if (usandoEscala) m->ParaEnEscala();
                usandoEscala = 0;
                estado = SEGUIDOR_FALLIDO;
                return estado;
            }
            a = m->GetEstadoMovimiento();
        }
    }
    if (estado == SEGUIDOR_EN_CURSO && movimientoDirecto) {
        const int32_t a = m->GetEstadoMovimiento();
        if (a == MOV_TERMINADO) {
            estado = SEGUIDOR_LLEGADO;
            enTransicion = 0;
        } else if (a == MOV_BLOQUEADO) {
            estado = SEGUIDOR_FALLIDO;
            bicho->QuitaObjetoManipulado();
        }
    }
    return estado;
}

void SeguidorRuta::Cancela()
{
    if (!siguiendo) return;
    LimpiaBanderas();
    if (Motor* m = GetMotor()) {
        m->Para();
        m->SetOpcionRuta(1);
    }
    estado = SEGUIDOR_PARADO;
    movimientoDirecto = 0;
}

void SeguidorRuta::Detiene()
{
    if (!siguiendo) return;
    LimpiaBanderas();
    if (Motor* m = GetMotor()) {
        m->Frena();
        m->SetOpcionRuta(1);
    }
    estado = SEGUIDOR_EN_CURSO;
    movimientoDirecto = 1;
}

PoligonoMapa* SeguidorRuta::GetPoligonoCruce() const
{
    if (!cruzando || faseCruce != 1 || !camino) return nullptr;
    const EtapaCamino* e = camino->GetEtapa(etapaActual);
    return e ? e->poligono : nullptr;
}

// ---- Issuing targets ----

void SeguidorRuta::Ve(const Vector3D& punto, PoligonoMapa* poligono)
{
    Motor* m = GetMotor();
    PosMundo destino = Pos(punto, poligono);
    if (opPerfil) {
        destino.z = AlturaPerfil(punto.z);
        m->IrAPosicion3D(&destino, velocidad, OpcionesOrden());
    } else if (poligono && (poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) {
        m->IrAPosicionEntreOcupantes(&destino, velocidad, OpcionesOrden());
    } else {
        m->IrAPosicion(&destino, velocidad, OpcionesOrden());
    }
}

void SeguidorRuta::VePorTramo(const Vector3D& punto, PoligonoMapa* poligono, TramoPoligono* tramo, int32_t subtramo,
                              const Vector3D& siguiente)
{
    Motor* m = GetMotor();
    PosMundo destino = Pos(punto, poligono);
    if (opPerfil) {
        destino.z = AlturaPerfil(punto.z);
        m->SigueCamino3D(&destino, tramo, velocidad, OpcionesOrden());
    } else if (tramo && tramo->poligono && (tramo->poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) {
        m->SigueCaminoEntreOcupantes(&destino, tramo, velocidad, &siguiente, OpcionesOrden(), subtramo);
    } else {
        m->SigueCamino(&destino, tramo, velocidad, &siguiente, OpcionesOrden());
    }
}

bool SeguidorRuta::SiguientePaso()
{
    if (opPerfil) {
        if (indiceHorizonte == indicePerfil) CalculaHorizonte(indicePerfil);
        ++indicePerfil;
    }
    Motor* m = GetMotor();
    if (posturaPendiente) {
        CambiaPostura();
    } else if (opVallasEspeciales && bicho->GetEstadoFisico() == FST_AGACHADO &&
               !bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_AGACHADA) && bicho->GetPoligono() &&
               !(bicho->GetPoligono()->flags & POLIGONO_SOLOAGACHADO) && !levantado && !posturaHecha) {
        velocidad = VelocidadColumna(ColumnaAndar());
        m->PonPosturaNormal();
        levantado = restauraVelocidad = 1;
        posturaMoviendo = m->GetEstadoMovimiento() == MOV_EN_CURSO ? 1 : 0;
    }
    if (posturaMoviendo && m->GetEstadoMovimiento() == MOV_EN_CURSO) return true;
    posturaMoviendo = 0;
    if (!camino || siguienteEtapa < 0) return false;
    return siguienteEtapa < camino->GetNumEtapas() ? AvanzaEtapa() : UltimaEtapa();
}

bool SeguidorRuta::AvanzaEtapa()
{
    const int32_t i = siguienteEtapa;
    const int32_t n = camino->GetNumEtapas();
    EtapaCamino* p = camino->GetEtapa(i);
    EtapaCamino* q = camino->GetEtapa(i + 1);
    EtapaCamino* s = i + 1 < n ? camino->GetEtapa(i + 2) : nullptr;
    etapaActual = i;
    const bool bien = (p->tipo == LOCALIZACION_SUELO || p->tipo == LOCALIZACION_TRANSFER) ? AndaHacia(p, q, s)
                                                                                          : EjecutaTransicion(p, q);
    if (bien && q->poligono && (q->poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES)) {
        if (i + 1 == n) {
            terminado = 1;
        } else {
            const EtapaCamino* ultima = camino->GetEtapa(n);
            PuntoRuta a, b;
            if (ultima->poligono && (ultima->poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES) && entorno &&
                entorno->GetTransfer(q->poligono, a) && entorno->GetTransfer(ultima->poligono, b) &&
                a.poligono == b.poligono)
                terminado = 1;
        }
    }
    ++siguienteEtapa;
    return bien;
}

bool SeguidorRuta::AndaHacia(EtapaCamino* p, EtapaCamino* q, EtapaCamino* s)
{
    Motor* m = GetMotor();
    if (p->cambiaPostura && (opLevanta || opVallasEspeciales) && !posturaHecha) {
        posturaPendiente = 1;
        tipoPostura = p->tipoPostura;
        Vector3D punto = p->puntoPostura;
        if (tipoPostura == POSTURA_SALTO_CABEZA && q->tramo) {
            Vector3D cerca, trabajo, lejos;
            q->tramo->GetPuntosPasoAgua({q->punto.x, q->punto.y}, &cerca, &trabajo, &lejos);
            punto = cerca;
            puntoA = cerca;
            puntoB = lejos;
        }
        Ve(punto, p->poligono);
        if (tipoPostura != POSTURA_SALTO_CABEZA) --siguienteEtapa;
        return true;
    }
    posturaPendiente = 0;
    const bool sobreQ = q->poligono && bicho->GetPoligono() == q->poligono;
    if (q->tipo == LOCALIZACION_TRANSFER && !sobreQ) {
        bicho->SetApoyoSuelo(bicho->GetPoligono());
        m->UsaAutoTransfer();
    } else if (q->tipo != LOCALIZACION_SUELO || sobreQ) {
        Vector3D punto = q->punto;
        if ((q->tipo == LOCALIZACION_ENCARAMA || q->tipo == LOCALIZACION_ACANTILADO) && q->poligono &&
            q->indicePaso >= 0 && q->indicePaso < q->poligono->numTramos) {
            const TramoPoligono& t = q->poligono->tramos[q->indicePaso];
            Vector3D trabajo;
            // The crossing starts at the leg's waypoint, on the edge: from anywhere else the
            // point beyond would not lie just past the edge.
            const Punto2D desde{q->punto.x, q->punto.y};
            if (q->tipo == LOCALIZACION_ENCARAMA)
                t.GetPuntosPaso(desde, &puntoA, &trabajo, &puntoB);
            else
                t.GetPuntosPasoBajada(desde, &puntoA, &trabajo, &puntoB);
            punto = puntoA;
        }
        Ve(punto, q->poligono);
    } else {
        Vector3D siguiente = camino->destino;
        if (q->cambiaPostura && (opLevanta || opVallasEspeciales))
            siguiente = q->puntoPostura;
        else if (s)
            siguiente = s->punto;
        VePorTramo(q->punto, q->poligono, q->tramo, q->subtramo, siguiente);
    }
    posturaHecha = levantado = 0;
    return true;
}

bool SeguidorRuta::UltimaEtapa()
{
    EtapaCamino* e = camino->GetEtapa(camino->GetNumEtapas());
    if (e->tipo == LOCALIZACION_SUELO || e->tipo == LOCALIZACION_TRANSFER) {
        if (e->cambiaPostura && (opLevanta || opVallasEspeciales) && !posturaPendiente && !posturaHecha) {
            Ve(e->puntoPostura, e->poligono);
            posturaPendiente = 1;
            tipoPostura = e->tipoPostura;
            return true;
        }
        if (e->tipo == LOCALIZACION_TRANSFER && bicho->GetPoligono() != e->poligono) {
            bicho->SetApoyoSuelo(bicho->GetPoligono());
            GetMotor()->UsaAutoTransfer();
            return true;
        }
    } else if (e->tipo >= 10 || e->tipo < 0) {
        return false;
    }
    Ve(camino->destino, bicho->GetPoligono() ? bicho->GetPoligono() : camino->poligonoDestino);
    terminado = 1;
    posturaHecha = levantado = 0;
    return true;
}

bool SeguidorRuta::EjecutaTransicion(EtapaCamino* p, EtapaCamino* q)
{
    Motor* m = GetMotor();
    PoligonoMapa* poligono = p->poligono;
    switch (p->tipo) {
    case LOCALIZACION_ESCALA_TRAMO: {
        if (p->numeroPaso != 0) {
            if (!poligono || p->indicePaso < 0 || p->indicePaso >= poligono->numTramos) return false;
            Bicho* escala = poligono->tramos[p->indicePaso].escala;
            if (IsAguaTerreno(bicho->GetPoligono())) {
                m->CogeEscalaPorValla(escala, 1);
            } else {
                m->CogeEscalaEnRuta(escala, 1, bicho->GetFactorAliado());
                usandoEscala = 1;
            }
        } else {
            Bicho* escala = m->GetEscalaActual();
            EscalaRuta datos;
            if (!escala || !entorno || !entorno->LeeEscala(escala, datos)) return true;
            const PoligonoMapa* arriba = datos.IsConAcceso3() ? datos.accesos[2].poligono : datos.accesos[0].poligono;
            if (q->poligono == arriba)
                m->SubeEscala();
            else
                m->BajaEscala();
        }
        enTransicion = 1;
        return true;
    }
    case LOCALIZACION_ESCALA_MARCA: {
        CLista<Bicho*>* marcas = entorno && poligono ? entorno->GetMarcasEscala(poligono) : nullptr;
        if (!marcas) return false;
        // The motor gets onto the ladder through the access entity itself, which names its ladder.
        CIteradorLista<Bicho*> it;
        int32_t k = 0;
        Bicho* acceso = nullptr;
        for (it.Inicia(marcas, true); !it.IsFinal(); it.Avanza(), ++k)
            if (k == p->indicePaso) {
                acceso = it.Actual();
                break;
            }
        it.Termina();
        if (!acceso) return false;
        m->EntraEnEscala(acceso, bicho->GetFactorAliado());
        enTransicion = usandoEscala = 1;
        return true;
    }
    case LOCALIZACION_PUERTA_ESCENARIO:
        if (!poligono || !poligono->puerta) return false;
        bicho->ConduceHacia(poligono->puerta);
        if (!opTeletransporte) ReclamaPaso();
        return true;
    case LOCALIZACION_PUERTA_CERRADA: return EmpiezaCruce(p);
    case LOCALIZACION_NADA: return true;
    case LOCALIZACION_VALLA: {
        if (!poligono || p->indicePaso < 0 || p->indicePaso >= poligono->auxiliares.GetCuenta()) return false;
        const PasoValla& v = poligono->auxiliares[p->indicePaso];
        m->SaltaVallaEnRuta(v.valla, &v.inicio, &v.llegada);
        enTransicion = 1;
        aguaTrasTransicion = v.poligonoLlegada && v.poligonoLlegada->tipoTerreno == TERRENO_AGUA ? 1 : 0;
        return true;
    }
    case LOCALIZACION_ENCARAMA: {
        if (!poligono || p->indicePaso < 0 || p->indicePaso >= poligono->numTramos) return false;
        m->Encaramarse(&poligono->tramos[p->indicePaso], &puntoA, &puntoB);
        colocacionPendiente = enTransicion = 1;
        return true;
    }
    case LOCALIZACION_ACANTILADO: {
        if (!poligono || p->indicePaso < 0 || p->indicePaso >= poligono->numTramos) return false;
        TramoPoligono* t = &poligono->tramos[p->indicePaso];
        m->AtraviesaPaso(t);
        enTransicion = 1;
        aguaTrasTransicion = t->vecino && t->vecino->tipoTerreno == TERRENO_AGUA ? 1 : 0;
        return true;
    }
    default: return false;
    }
}

void SeguidorRuta::CambiaPostura()
{
    Motor* m = GetMotor();
    // What the body is doing now decides which posture changes are needed.
    const int32_t tipo = bicho->GetEstadoFisico();
    switch (tipoPostura) {
    case POSTURA_SALTO_CABEZA:
        if (tipo != FST_NADANDO) {
            PoligonoMapa* p = bicho->GetPoligono();
            GeometriaEscenario* g = p ? p->geometria : nullptr;
            PoligonoMapa* pa = g ? g->GetPoligonoDestino(bicho->GetPosicion(), puntoA, p) : nullptr;
            PoligonoMapa* pb = g ? g->GetPoligonoDestino(bicho->GetPosicion(), puntoB, p) : nullptr;
            m->SaltaAlAguaDeCabezaEnRuta(&puntoA, pa, AnguloEntre(puntoA, puntoB), &puntoB, pb, opNoZambulle ? 0 : 1);
            velocidad = VelocidadColumna(ColumnaNadar());
        }
        break;
    case POSTURA_VERIFICA:
        if (tipo != FST_NADANDO) {
            velocidad = VelocidadColumna(ColumnaNadar());
            m->VerificaPostura();
        }
        break;
    case POSTURA_NORMAL:
        if (bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_AGACHADA)) {
            if (tipo != FST_AGACHADO) {
                velocidad = VelocidadColumna(VELRUTA_AGACHADO);
                m->PonPostura11();
            }
        } else if (tipo != FST_ANDANDO) {
            velocidad = VelocidadColumna(ColumnaAndar());
            m->PonPosturaNormal();
        }
        break;
    case POSTURA_AGACHADO:
        if (tipo != FST_AGACHADO) {
            velocidad = VelocidadColumna(VELRUTA_AGACHADO);
            m->PonPostura11();
        }
        break;
    default: posturaPendiente = 0; return;
    }
    posturaHecha = 1;
    posturaMoviendo = m->GetEstadoMovimiento() == MOV_EN_CURSO ? 1 : 0;
    posturaPendiente = 0;
}
