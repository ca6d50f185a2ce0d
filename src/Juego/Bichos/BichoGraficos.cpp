// The bicho's graphics: requests forwarded to its animator or placed world object (answering a
// fixed default without one), its visibility switches and draw list, its highlight state
// machine and its texts and information pages.
#include <cstring>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "data/TablaTextos.h"

namespace {

// Entity-state bits under which a bicho shows no item or enemy highlight.
constexpr uint32_t ENTIDAD_SIN_RESALTADO = 0x1 | 0x20;
constexpr int32_t TIPO_PUERTA = 2;
constexpr int32_t TIPO_PUERTA_SECTOR = 52;
constexpr int32_t TIPO_TRAJE = 80;
constexpr uint32_t INTERFAZ_SIN_ROTULO = INTERFAZ_SIN_ROTULO_1 | INTERFAZ_SIN_ROTULO_2 | INTERFAZ_SIN_ROTULO_3 |
                                         INTERFAZ_SIN_ROTULO_4 | INTERFAZ_SIN_ROTULO_5;
constexpr int32_t MAX_GRAFICOS = 4;
// Binary angle units to radians.
constexpr float RADIANES_POR_UNIDAD = 1.4629181e-9f;

// The highlight player of one graphic: the animator's, the placed object's, the dummy's (made when
// asked); null for door pieces and graphics without one.
ReproductorGrafico* Reproductor(const GraficoBicho& g, bool crea)
{
    switch (g.tipo) {
    case GRAFICO_ANIMADOR: {
        auto* a = static_cast<Animador*>(g.grafico);
        if (crea && a->IsConfigurado() && a->GetObjetoPrincipal() != nullptr) a->CreaReproductorAnim();
        return a->GetReproductor();
    }
    case GRAFICO_OBJETO_MUNDO:
    case GRAFICO_SILUETA: {
        auto* o = static_cast<ObjetoMundo*>(g.grafico);
        if (crea) o->CreaReproductor();
        return o->GetReproductor();
    }
    case GRAFICO_DUMMY: {
        auto* d = static_cast<Dummy*>(g.grafico);
        if (crea) d->CreaReproductor();
        if (d->animador != nullptr) return d->animador->GetReproductor();
        return d->objetoMundo != nullptr ? d->objetoMundo->GetReproductor() : nullptr;
    }
    default: return nullptr;
    }
}

bool IsPuerta(const GraficoBicho& g) { return g.tipo == GRAFICO_PIEZAS_PUERTA || g.tipo == GRAFICO_PUERTA_SECTOR; }

// The leaves that show a door bicho instead of an animator: a hinged door's (kind 2), or both parts
// of a sector door (kind 52); none for anything else. Returns how many were found.
int32_t PiezasPuerta(const Bicho* b, const GraficoBicho& g, InstanciaGrafica* piezas[2])
{
    int32_t n = 0;
    if (g.tipo == GRAFICO_PIEZAS_PUERTA && b->GetTipoCompor() == TIPO_COMPOR_PUERTA) {
        if (const ComporPuerta* p = dynamic_cast<const ComporPuerta*>(b->GetCompor()))
            for (int32_t i = 0; i < 2; ++i)
                if (InstanciaGrafica* h = p->GetHojaGrafica(i)) piezas[n++] = h;
    } else if (g.tipo == GRAFICO_PUERTA_SECTOR && b->GetTipoCompor() == TIPO_COMPOR_PUERTA_SECTOR) {
        if (const ComporPuertaSector* p = dynamic_cast<const ComporPuertaSector*>(b->GetCompor()))
            for (int32_t i = 0; i < 2; ++i)
                if (InstanciaGrafica* h = p->GetHojaGrafica(i)) piezas[n++] = h;
    }
    return n;
}

}  // namespace

// ---- Animation requests ------------------------------------------------------------------------

int32_t Bicho::PonAnimacion(int32_t indice, float parametro1, float parametro2)
{
    if (animador != nullptr) animador->PideAnimacion(indice, parametro1, parametro2);
    return 0;
}

int32_t Bicho::QuitaAnimacion()
{
    if (animador != nullptr) animador->QuitaAnimacion();
    return 0;
}

int32_t Bicho::PonAnimacionCapa2(int32_t indice, float parametro)
{
    // The turn request: a code and a binary angle.
    if (animador != nullptr) animador->PideGiro(indice, static_cast<uint32_t>(static_cast<int64_t>(parametro)));
    return 0;
}

int32_t Bicho::PonAnimacionCapa3(int32_t indice)
{
    if (animador != nullptr) animador->PideAvance(indice);
    return 0;
}

int32_t Bicho::PonAnimacionCapa4(int32_t indice)
{
    if (animador != nullptr) animador->PideQuieto(indice);
    return 0;
}

bool Bicho::TieneAnimacion(int32_t indice) { return animador != nullptr && animador->TieneAnimacion(indice); }

int32_t Bicho::GetFramesAnimacion(int32_t indice)
{
    return animador != nullptr ? animador->GetNumFramesAnim(indice) : 1;
}

bool Bicho::AnimacionTieneDesplazamiento(int32_t indice)
{
    return animador != nullptr && animador->TieneDesplazamiento(indice);
}

void Bicho::GetDesplazamientoAnimacion(int32_t indice, Vector3D& desplazamiento)
{
    desplazamiento = Vector3D{};
    if (animador != nullptr) animador->GetDesplazamientoAnim(indice, desplazamiento);
}

int32_t Bicho::GetFrameEventoAnimacion(int32_t indice, const char* marca)
{
    return animador != nullptr ? animador->BuscaMarca(indice, marca) : 0;
}

bool Bicho::EnFrameAnimacion(int32_t indice, int32_t frame)
{
    return animador != nullptr && animador->IsEnFrame(indice, frame);
}

bool Bicho::AnimacionTerminada(int32_t indice)
{
    return animador != nullptr && animador->GetAnimacionActual() == indice && animador->IsAnimacionTerminada();
}

int32_t Bicho::PonArmaEnMano(int32_t animacion)
{
    if (animador == nullptr) return 0;
    if (animacion != 0)
        animador->PideAnimacion(animacion, 0.0f, 0.0f);
    else
        animador->QuitaAnimacion();
    return 0;
}

int32_t Bicho::CambiaJuegoAnimaciones(const char* nombre)
{
    return animador != nullptr ? animador->CargaRepresentacion(nombre) : 0;
}

int32_t Bicho::SetAnimacionObjetoMundo(const char* nombre)
{
    return objetoMundo != nullptr ? objetoMundo->SetAnimacion(nombre, 0) : 1;
}

bool Bicho::GetVelocidadAnimacion(float& factor)
{
    return animador != nullptr && animador->GetVelocidadAnimacion(factor);
}

bool Bicho::SetVelocidadAnimacion(float factor)
{
    if (animador == nullptr || !(factor > 0.0f)) return false;
    animador->SetVelocidadAnimacion(factor);
    return true;
}

int32_t Bicho::QuitaModeloArma(const char* parte)
{
    int32_t resultado = 0;
    if (animador != nullptr) animador->QuitaModeloArma(parte);
    if (dummy != nullptr) resultado = dummy->PonAnimacionPorNombre(parte);
    return resultado;
}

int32_t Bicho::PonModeloArma(const char* parte)
{
    int32_t resultado = 0;
    if (animador != nullptr) animador->PonModeloArma(parte);
    if (dummy != nullptr) resultado = dummy->PonAnimacionPorNombreB(parte);
    return resultado;
}

int32_t Bicho::QuitaModeloArmaDeCompor()
{
    char parte[TAM_NOMBRE_ARMA] = {};
    if (compor == nullptr || !compor->GetNombreArma(parte)) return 0;
    parte[TAM_NOMBRE_ARMA - 1] = '\0';
    return QuitaModeloArma(parte);
}

int32_t Bicho::PonModeloArmaDeCompor()
{
    char parte[TAM_NOMBRE_ARMA] = {};
    if (compor == nullptr || !compor->GetNombreArma(parte)) return 0;
    parte[TAM_NOMBRE_ARMA - 1] = '\0';
    return PonModeloArma(parte);
}

void Bicho::EnganchaAnimA(Bicho* otro)
{
    if (animador != nullptr) animador->EnganchaABicho(otro);
}

void Bicho::DesenganchaAnim()
{
    if (animador != nullptr) animador->Desengancha();
}

int32_t Bicho::SetPosSombra(float x, float y, float z)
{
    if (animador != nullptr) animador->SetPosSombra(x, y, z);
    return 0;
}

void Bicho::SetPosAnimMotor(const Vector3D& posicionMotor)
{
    if (animador != nullptr) animador->SetPosicionForzada(posicionMotor);
}

void Bicho::QuitaPosAnimMotor()
{
    if (animador != nullptr) animador->QuitaPosicionForzada();
}

void Bicho::QuitaOrdenDibujo()
{
    if (animador != nullptr) animador->QuitaPosOrdenForzada();
}

void Bicho::SetAnguloAnimForzado(uint32_t anguloForzado)
{
    if (animador != nullptr) animador->SetAnguloForzado(anguloForzado);
}

void Bicho::QuitaAnguloAnimForzado()
{
    if (animador != nullptr) animador->QuitaAnguloForzado();
}

int32_t Bicho::SetPosAnimForzada(const Vector3D& desplazamiento)
{
    if (animador != nullptr) animador->SetDesplazamientoRaiz(&desplazamiento);
    return 0;
}

int32_t Bicho::QuitaPosAnimForzada()
{
    if (animador != nullptr) animador->QuitaDesplazamientoRaiz();
    return 0;
}

int32_t Bicho::PonIconoSobreCabeza(int32_t icono)
{
    if (animador != nullptr)
        animador->SetIcono(icono);
    else if (objetoMundo != nullptr)
        objetoMundo->SetMarcador(icono);
    return 0;
}

int32_t Bicho::AplicaGel(int32_t valor)
{
    if (animador != nullptr) animador->SetValorGrafico(valor);
    return 0;
}

void Bicho::SetModoModelo3D(int32_t valor)
{
    if (animador != nullptr) animador->SetAliasModelo(static_cast<uint32_t>(valor));
}

// The pose forwarders, each to its operation of the model's pose controller.
int32_t Bicho::PosePonAngulos(float primero, float segundo)
{
    if (animador != nullptr) animador->SetInclinacion(static_cast<int32_t>(primero), static_cast<int32_t>(segundo));
    return 0;
}

int32_t Bicho::PosePonValor(int32_t, float valor)
{
    if (animador != nullptr) animador->SetAltura(valor);
    return 0;
}

int32_t Bicho::PosePonModo(int32_t modo)
{
    if (animador != nullptr) animador->SetMiradaBloqueada(modo != 0);
    return 0;
}

int32_t Bicho::SetGiroModelo(uint32_t giro)
{
    if (animador != nullptr)
        animador->SetGiroCuerpo(static_cast<float>(static_cast<int32_t>(giro)) * RADIANES_POR_UNIDAD);
    return 0;
}

void Bicho::SetInclinacionModelo(float atras, float delante)
{
    if (animador != nullptr) animador->SetInclinacionCuerpo(atras, delante);
}

void Bicho::SetGiroCabeza(uint32_t giro, int32_t flag)
{
    if (animador != nullptr) animador->GiraCabeza(flag != 0, static_cast<int32_t>(giro));
}

int32_t Bicho::SetModoModelo(float valor)
{
    if (animador != nullptr) animador->SetFlexion(valor);
    return 0;
}

void Bicho::SetTorsionMorsa(const float* angulos)
{
    if (animador != nullptr) animador->SetFlexiones6(angulos);
}

void Bicho::SetTorsionCocodrilo(const float* angulos)
{
    if (animador != nullptr) animador->SetFlexiones6B(angulos);
}

void Bicho::SetTorsionTiburon(const float* angulos)
{
    if (animador != nullptr) animador->SetFlexiones4(angulos);
}

int32_t Bicho::PosePonPar(int32_t a, int32_t b)
{
    if (animador != nullptr) animador->SetInclinacionCuerpo(static_cast<float>(a), static_cast<float>(b));
    return 0;
}

int32_t Bicho::PoseGiroPrimario(float radianes)
{
    if (animador != nullptr) animador->SetElevacionCanon(radianes);
    return 0;
}

int32_t Bicho::PoseGiroSecundario(float radianes)
{
    if (animador != nullptr) animador->SetGiroTorreta(radianes);
    return 0;
}

int32_t Bicho::PoseValorAuxiliar(int32_t valor)
{
    if (animador != nullptr) animador->SetRetrocesoCanon(static_cast<float>(valor));
    return 0;
}

int32_t Bicho::PoseConsulta(int32_t consulta)
{
    if (animador != nullptr) animador->SetAperturaEscotillas(static_cast<float>(consulta));
    return 0;
}

// ---- Visibility and draw list ------------------------------------------------------------------

void Bicho::AplicaDibujado()
{
    if (animador != nullptr)
        animador->SetActivo(dibujado != 0);
    else if (objetoMundo != nullptr)
        objetoMundo->SetVisible(dibujado != 0);
}

void Bicho::RecalculaDibujado()
{
    dibujado = (visible && pintable) ? 1 : 0;
    AplicaDibujado();
}

void Bicho::SetVisible(uint8_t valor)
{
    visible = valor;
    RecalculaDibujado();
}

void Bicho::SetPintable(uint8_t valor)
{
    pintable = valor;
    RecalculaDibujado();
}

// Layer 1 of the view's draw list enters the graphics, layer 0 takes them out: the animator's
// objects are active or not, the placed world object moves between the two layers.
void Bicho::InsertaEnPintado()
{
    if (animador != nullptr)
        animador->SetActivo(true);
    else if (objetoMundo != nullptr)
        objetoMundo->SetCapa(1);
}

void Bicho::SacaDePintado()
{
    if (animador != nullptr)
        animador->SetActivo(false);
    else if (objetoMundo != nullptr)
        objetoMundo->SetCapa(0);
}

void Bicho::SetSinResaltado(int32_t valor)
{
    if (animador != nullptr) animador->SetResaltadoVistas(static_cast<uint8_t>(valor));
}

void Bicho::SetSinResaltadoEnEscena(int32_t valor)
{
    if (animador != nullptr) animador->SetSinResaltadoEnEscena(static_cast<uint8_t>(valor));
}

void Bicho::ActualizaVisibilidadRed()
{
    if (IsDuenosPersonajes() && bandoActual == BANDO_ALIADO)
        pintable = IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES) ? 1 : 0;
    RecalculaDibujado();
    if (!dibujado) return;
    if (animador != nullptr)
        animador->Coloca(angulo, posicion.x, posicion.y, posicion.z, poligono, escenario);
    else if (objetoMundo != nullptr)
        objetoMundo->SetPosicionV(posicion, static_cast<int32_t>(angulo));
}

// ---- Highlight ---------------------------------------------------------------------------------

int32_t Bicho::GraficosResaltado(GraficoBicho* graficos, bool conSilueta, bool conDummy) const
{
    int32_t n = 0;
    if (tipoCompor == TIPO_PUERTA)
        graficos[n++] = {GRAFICO_PIEZAS_PUERTA, nullptr};
    else if (tipoCompor == TIPO_PUERTA_SECTOR)
        graficos[n++] = {GRAFICO_PUERTA_SECTOR, nullptr};
    else if (animador != nullptr)
        graficos[n++] = {GRAFICO_ANIMADOR, animador.get()};
    else if (objetoMundo != nullptr)
        graficos[n++] = {GRAFICO_OBJETO_MUNDO, objetoMundo.get()};
    if (conSilueta && silueta != nullptr) graficos[n++] = {GRAFICO_SILUETA, silueta.get()};
    if (conDummy && dummy != nullptr) graficos[n++] = {GRAFICO_DUMMY, dummy};
    return n;
}

void Bicho::PonFlagsPintado(uint32_t bits)
{
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE)) return;
    if (bits & DIBUJO_FLASH) {
        QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
        contadorParpadeo = 0;
    }
    const bool vacia = GetEstado(PALABRA_DIBUJO) == 0;
    PonEstado(PALABRA_DIBUJO, bits);
    if (!vacia) return;
    AnadeBichoParpadeoMundo(this);
    CreaSiluetaFlash();
}

void Bicho::QuitaFlagsPintado(uint32_t bits) { QuitaEstado(PALABRA_DIBUJO, bits); }

void Bicho::IniciaParpadeo()
{
    contadorParpadeo = 10;
    PonFlagsPintado(DIBUJO_PARPADEO);
}

void Bicho::IniciaDestelloRojo()
{
    contadorFlash = 1;
    PonFlagsPintado(DIBUJO_DESTELLO_ROJO);
}

void Bicho::IniciaFlash()
{
    flashPendiente = 1;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE)) return;
    QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
    contadorParpadeo = 0;
    PonFlagsPintado(DIBUJO_FLASH);
}

void Bicho::SetColorFlasheable(uint8_t rojo, uint8_t verde, uint8_t azul)
{
    colorFlash[0] = rojo;
    colorFlash[1] = verde;
    colorFlash[2] = azul;
    colorDado = 1;
}

void Bicho::CreaSiluetaFlash()
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, false, true);
    for (int32_t i = 0; i < n; ++i) {
        if (IsPuerta(graficos[i])) {
            InstanciaGrafica* piezas[2];
            for (int32_t k = 0, m = PiezasPuerta(this, graficos[i], piezas); k < m; ++k) piezas[k]->CreaReproductor();
        } else {
            Reproductor(graficos[i], true);
        }
    }
}

void Bicho::ApagaResaltado()
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) {
        if (IsPuerta(graficos[i])) {
            InstanciaGrafica* piezas[2];
            for (int32_t k = 0, m = PiezasPuerta(this, graficos[i], piezas); k < m; ++k) piezas[k]->ParaReproductor();
        } else if (ReproductorGrafico* r = Reproductor(graficos[i], false)) {
            r->Reproduce(ReproductorGrafico::MODO_PARADO, 0);
        }
    }
}

void Bicho::ActivaSiluetaFlash(int32_t estado) { SetModoResaltado(estado); }

void Bicho::SetModoResaltado(int32_t modo)
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) {
        if (IsPuerta(graficos[i])) {
            InstanciaGrafica* piezas[2];
            for (int32_t k = 0, m = PiezasPuerta(this, graficos[i], piezas); k < m; ++k)
                piezas[k]->ReproduceResaltado(modo, 0);
        } else if (ReproductorGrafico* r = Reproductor(graficos[i], true)) {
            r->Reproduce(modo, 0);
        }
    }
}

void Bicho::SetColorResaltado(uint8_t rojo, uint8_t verde, uint8_t azul)
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) {
        if (IsPuerta(graficos[i])) {
            InstanciaGrafica* piezas[2];
            for (int32_t k = 0, m = PiezasPuerta(this, graficos[i], piezas); k < m; ++k)
                piezas[k]->SetColorResaltado(rojo, verde, azul);
        } else if (ReproductorGrafico* r = Reproductor(graficos[i], true)) {
            r->SetColor(rojo, verde, azul);
        }
    }
}

void Bicho::AplicaResaltado(int32_t modo, uint8_t rojo, uint8_t verde, uint8_t azul)
{
    SetColorResaltado(rojo, verde, azul);
    SetModoResaltado(modo);
}

void Bicho::ActivaFlasheo()
{
    // The animator asks the options whether flashing is allowed; the options file holds no colour.
    if (animador != nullptr) animador->ActivaFlasheo(0);
}

void Bicho::DesactivaFlasheo()
{
    if (animador != nullptr) animador->DesactivaFlasheo();
}

bool Bicho::LiberaSiluetaFlash()
{
    bool mostrado = false;
    if (!IsEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS)) {
        EligeResaltado();
        GraficoBicho graficos[MAX_GRAFICOS];
        const int32_t n = GraficosResaltado(graficos, true, false);
        for (int32_t i = 0; i < n; ++i) mostrado = AvanzaResaltado(graficos[i]) || mostrado;
        if (dummy != nullptr && dummy->IsResaltadoActivo())
            mostrado = AvanzaResaltado({GRAFICO_DUMMY, dummy}) || mostrado;
        if (!mostrado && IsEstado(PALABRA_DIBUJO, DIBUJO_FLASH)) {
            QuitaEstado(PALABRA_DIBUJO, DIBUJO_FLASH);
            flashPendiente = 0;
        }
    }
    if (silueta != nullptr) {
        if (modoSilueta == 2 && zonaSeleccion != nullptr && zonaSeleccion->fija) {
            const float* p = zonaSeleccion->posicion;
            silueta->SetPosicionV({p[0], p[1], p[2]}, 0);
        } else {
            silueta->SetPosicionV(posicion, static_cast<int32_t>(angulo));
        }
    }
    return mostrado;
}

bool Bicho::AvanzaResaltado(const GraficoBicho& g)
{
    if (IsPuerta(g)) {
        InstanciaGrafica* piezas[2];
        bool mostrado = false;
        for (int32_t k = 0, m = PiezasPuerta(this, g, piezas); k < m; ++k)
            mostrado = piezas[k]->ActualizaReproductor() || mostrado;
        return mostrado;
    }
    if (g.tipo == GRAFICO_ANIMADOR) return static_cast<Animador*>(g.grafico)->ActualizaReproductor();
    ReproductorGrafico* r = Reproductor(g, false);
    return r != nullptr && r->Actualiza();
}

bool Bicho::MarcadoPorObjetos()
{
    const bool enFlas = (bitsListas & LISTA_FLAS) != 0;
    const bool fueraDeJuego = IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
    if (enFlas && !(bandoActual == BANDO_ALEMAN && fueraDeJuego)) return true;
    for (int32_t i = 0; objetosPortados != nullptr; ++i) {
        const Bicho* objeto = objetosPortados->GetObjetoEn(i);
        if (objeto == nullptr) break;
        if (bandoActual != BANDO_ALEMAN && (objeto->bitsListas & LISTA_FLAS)) return true;
        if (!objeto->IsEstado(PALABRA_INTERFAZ, 0x10 | 0x20) && objeto->tipoCompor != TIPO_TRAJE) return true;
    }
    return false;
}

bool Bicho::EligeResaltado()
{
    if (vehiculo != nullptr || contenedor != nullptr || portador != nullptr) contadorParpadeo = 0;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_FLASH)) {
        if (flashPendiente) {
            AplicaResaltado(RESALTADO_RAFAGA, 248, 184, 0);
            flashPendiente = 0;
        }
        return true;
    }
    bool pasoAlFinal = false;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO)) {
        if (contadorParpadeo > 0) {
            AplicaResaltado(RESALTADO_PARPADEO, 216, 24, 8);
            --contadorParpadeo;
            return true;
        }
        QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
        pasoAlFinal = true;
    }
    if (!pasoAlFinal) {
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_OSCURA)) {
            AplicaResaltado(RESALTADO_FIJO, 80, 0, 0);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_ROJA | DIBUJO_MARCA_ROJA_2)) {
            AplicaResaltado(RESALTADO_FIJO, 216, 24, 8);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_CIAN)) {
            AplicaResaltado(RESALTADO_FIJO, 0, 176, 176);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_DESTELLO_ROJO)) {
            if (contadorFlash > 0) {
                AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
                --contadorFlash;
                return true;
            }
            QuitaEstado(PALABRA_DIBUJO, DIBUJO_DESTELLO_ROJO);
            pasoAlFinal = true;
        }
    }
    const bool fueraDeJuego = IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
    const ConsultasMision* mision = GetConsultasMision();
    if (!pasoAlFinal && mision != nullptr && (mision->GetPeticionesMision() & PETICION_RESALTE_OBJETOS) != 0) {
        const bool enFlas = (bitsListas & LISTA_FLAS) != 0 && !(bandoActual == BANDO_ALEMAN && fueraDeJuego);
        bool saltaAEnemigo = false;
        if (!enFlas) {
            if (bandoActual == BANDO_ALIADO || objetosPortados == nullptr) pasoAlFinal = true;
            if (bandoActual == BANDO_ALEMAN && !fueraDeJuego) saltaAEnemigo = true;
        }
        if (!pasoAlFinal && !saltaAEnemigo && MarcadoPorObjetos()) {
            if (colorDado)
                AplicaResaltado(RESALTADO_FIJO, colorFlash[0], colorFlash[1], colorFlash[2]);
            else if (objetosPortados != nullptr && IsEstado(PALABRA_ZONA, ZONA_RESALTE_TENUE))
                AplicaResaltado(RESALTADO_FIJO, 90, 60, 0);
            else
                AplicaResaltado(RESALTADO_FIJO, 250, 200, 8);
            return true;
        }
        if (saltaAEnemigo) {
            if (IsEnemigoResaltado()) {
                AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
                return true;
            }
            ApagaResaltado();
            return false;
        }
    }
    if (fueraDeJuego) {
        ApagaResaltado();
        return false;
    }
    if (IsEnemigoResaltado()) {
        AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
        return true;
    }
    ApagaResaltado();
    return false;
}

bool Bicho::CuentaComoEnemigo() const
{
    return (bitsListas & LISTA_FLAE) != 0 && !IsEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE) &&
           !IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
}

bool Bicho::IsEnemigoResaltado()
{
    const ConsultasMision* mision = GetConsultasMision();
    const uint32_t peticiones = mision != nullptr ? mision->GetPeticionesMision() : 0;
    if ((peticiones & PETICION_RESALTE_ENEMIGOS) == 0) {
        if ((peticiones & PETICION_RESALTE_ENEMIGOS_ESCENARIO) == 0) return false;
        if (GetIndiceEscenarioPoligono(poligono) != mision->GetEscenarioPedido()) return false;
    }
    if (habitaculo != nullptr) {
        for (int32_t i = 0;; ++i) {
            const Bicho* ocupante = GetServiciosVehiculoBicho().GetOcupante(habitaculo, i);
            if (ocupante == nullptr) break;
            if (ocupante->CuentaComoEnemigo()) return true;
        }
    }
    if (!CuentaComoEnemigo()) return false;
    if (vehiculo != nullptr) {
        if (vehiculo->animador != nullptr) {
            vehiculo->contadorFlash = 1;
            vehiculo->PonFlagsPintado(DIBUJO_DESTELLO_ROJO);
        }
        return false;
    }
    return true;
}

// ---- Texts -------------------------------------------------------------------------------------

const char* Bicho::GetTextoAyuda()
{
    if (compor != nullptr) {
        if (const char* texto = compor->GetTextoInfo()) return texto;
    }
    return textoAyuda != 0 && g_TablaTextos != nullptr ? g_TablaTextos->GetTexto(textoAyuda) : nullptr;
}

bool Bicho::GetTextoEstado(char* buffer, int32_t longitud)
{
    return compor != nullptr && buffer != nullptr && longitud > 0 && compor->GetTextoEstado(buffer, longitud);
}

bool Bicho::GetNombreGraficoObjeto(char* buffer, int32_t longitud)
{
    if (buffer == nullptr || longitud <= 0) return false;
    buffer[0] = '\0';
    if (nombreInventarioPropio) {
        if (compor == nullptr) return false;
        compor->GetNombre(buffer);
        buffer[longitud - 1] = '\0';
        return true;
    }
    const char* nombre = dimCuadricula != nullptr ? GetNombreClaseGrafico(dimCuadricula->grafico) : nullptr;
    if (nombre == nullptr) return false;
    std::strncpy(buffer, nombre, static_cast<std::size_t>(longitud - 1));
    buffer[longitud - 1] = '\0';
    return true;
}

void Bicho::MuestraRotulo(bool forzado)
{
    if (GetServiciosAplicacionBicho().IsRatonOcupado()) return;
    if (!forzado) {
        if (IsTipoBichoMarcadoMundo(tipoCompor)) return;
        const uint32_t interfaz = GetEstado(PALABRA_INTERFAZ);
        if (interfaz == 0 || (interfaz & INTERFAZ_SIN_ROTULO)) return;
    }
    PonTipoBichoMarcadoMundo(tipoCompor);
    const char* pagina = "";
    if (tipoCompor == TIPO_TRAJE) {
        const auto* traje = static_cast<const DatosTraje*>(datosTipo);
        switch (traje != nullptr ? traje->tipoTraje : int32_t(TRAJE_NINGUNO)) {
        case 1: pagina = "TRAJE_BUCEO"; break;
        case 3: pagina = "SEDUCCION"; break;
        case 5: pagina = "FRIO"; break;
        default: break;
        }
    } else {
        pagina = GetServiciosPersonajeBicho().GetPaginaTipo(tipoCompor);
    }
    if (pagina == nullptr || pagina[0] == '\0') return;
    GetServiciosInterfazBicho().AbreManual(pagina);
    GetServiciosAplicacionBicho().PideMenu();
}
