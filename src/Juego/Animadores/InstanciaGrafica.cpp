#include "Juego/Animadores/InstanciaGrafica.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

#include <cstring>
#include <new>

namespace {

// Copies a name into a field; false (field untouched) when it does not fit with its terminator.
template <uint32_t N>
bool CopiaNombre(char (&campo)[N], const char* texto)
{
    const size_t n = texto != nullptr ? std::strlen(texto) : 0;
    if (n + 1 > N) return false;
    std::memset(campo, 0, N);
    if (n > 0) std::memcpy(campo, texto, n);
    return true;
}

template <uint32_t N>
bool TieneTerminador(const char (&campo)[N])
{
    return std::memchr(campo, '\0', N) != nullptr;
}

}  // namespace

InstanciaGrafica::InstanciaGrafica() = default;

InstanciaGrafica::~InstanciaGrafica() { Libera(); }

void InstanciaGrafica::Reinicia()
{
    creado = 0;
    capa = 0;
    modoSombra = 0;
    visibleEnVistas = 0;
    std::memset(nombre, 0, sizeof nombre);
    posicion = posSombra = Vector3D{0.0f, 0.0f, 0.0f};
    angulo = 0;
    std::memset(animacion, 0, sizeof animacion);
    escenario = -1;
    tieneCilindro = tienePoligono = 0;
    altura = radio = frame = 0.0f;
    numPuntos = 0;
    puntos.clear();
    for (Vector3D& v : marco) v = Vector3D{0.0f, 0.0f, 0.0f};
    marcoActivo = 0;
    piezaSombraModelo = -1;
}

int32_t InstanciaGrafica::Crea(int32_t escenarioNuevo, const char* nombreNuevo, const char* animacionNueva,
                               int32_t modoSombraNuevo, int32_t capaNueva)
{
    Libera();
    Reinicia();
    if (capaNueva < 0 || capaNueva >= kNumCapas || nombreNuevo == nullptr || nombreNuevo[0] == '\0' ||
        !CopiaNombre(nombre, nombreNuevo) || !CopiaNombre(animacion, animacionNueva)) {
        Reinicia();
        return 1;
    }
    escenario = escenarioNuevo;
    modoSombra = modoSombraNuevo;
    capa = capaNueva;
    creado = CreaGraficos() == 0 ? 1 : 0;
    return creado ? 0 : 1;
}

int32_t InstanciaGrafica::CreaGraficos()
{
    CapasVista* capas = GetServiciosAnimador().GetCapas(escenario);
    GEDirectorioAnims* directorio = GetServiciosAnimador().GetDirectorioAnims();
    if (capas == nullptr || directorio == nullptr || capa < 0 || capa >= kNumCapas) return 1;

    objeto = capas->CreaObjetoEnCapa(capa);
    if (objeto == nullptr) return 1;
    auto nuevaParte = std::make_unique<GEParteMalla>();
    nuevaParte->Crea();
    if (objeto->SetNumPartes(2) != 0 || objeto->SetParte(nuevaParte.get(), kRanuraModelo) != 0) {
        LiberaGraficos();
        return 1;
    }
    parte = nuevaParte.release();
    objeto->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);

    // A file that is missing or unreadable keeps an entry whose data is not loaded: no model.
    const GEDatosAnimacion3d* datos = directorio->CargaDatos(nombre, false);
    if (datos != nullptr && datos->IsCargado()) animacion3d.reset(directorio->CargaAnimacion(nombre));
    if (animacion3d == nullptr) {
        LiberaGraficos();
        return 1;
    }
    piezaSombraModelo = animacion3d->GetPose().piezaSombra;

    // The parts draw copies of the pose, so that what is drawn is the frame noted at the tick.
    poseModelo = std::make_unique<GEParametrosMalla>();
    if (modoSombra == 1) {
        poseSombra = std::make_unique<GEParametrosMalla>();
        objetoSombra = capas->CreaObjetoEnCapa(capa);
        if (objetoSombra == nullptr) {
            LiberaGraficos();
            return 1;
        }
        objetoSombra->GetReferencia().SetPunto(kRadioSombra, 0.0f);
        auto nuevaSombra = std::make_unique<GEParteMalla>();
        nuevaSombra->Crea();
        if (objetoSombra->SetNumPartes(1) != 0 || objetoSombra->SetParte(nuevaSombra.get(), 0) != 0) {
            LiberaGraficos();
            return 1;
        }
        parteSombra = nuevaSombra.release();
        objetoSombra->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
    }
    ArrancaAnimacion();
    return 0;
}

void InstanciaGrafica::ArrancaAnimacion()
{
    if (animacion3d == nullptr) return;
    if (animacion[0] != '\0')
        animacion3d->SetAnimacionPorNombre(animacion, -1.0f, true);
    else
        animacion3d->SetAnimacion(0, -1.0f, true);
    EntregaPose();
}

void InstanciaGrafica::EntregaPose()
{
    if (animacion3d == nullptr) return;
    const GEModeloAnimado modelo = animacion3d->GetModelo();
    if (parte != nullptr && poseModelo != nullptr) {
        *poseModelo = animacion3d->GetPose();
        // Only in mode 0 the model casts its own shadow.
        if (modoSombra != 0) poseModelo->piezaSombra = -1;
        parte->modelo = {modelo.malla, poseModelo.get()};
    }
    if (parteSombra != nullptr && poseSombra != nullptr) {
        // The separate shadow draws the model's shadow only.
        *poseSombra = animacion3d->GetPose();
        poseSombra->pieza = -1;
        poseSombra->piezaSombra = piezaSombraModelo;
        parteSombra->modelo = {modelo.malla, poseSombra.get()};
    }
}

void InstanciaGrafica::Actualiza()
{
    if (animacion3d == nullptr) return;
    if (animacion3d->IsFueraDeFinal()) animacion3d->Avanza(0.0f);
    frame = animacion3d->GetCursorA().tiempo;
    EntregaPose();
    animacion3d->PasaFrame();
}

void InstanciaGrafica::LiberaGraficos()
{
    // The highlight player unhooks itself from the main object, so it goes first.
    reproductor.reset();
    CapasVista* capas = GetServiciosAnimador().GetCapas(escenario);
    if (capas != nullptr) {
        if (objeto != nullptr) capas->BorraObjeto(objeto);
        if (objetoSombra != nullptr) capas->BorraObjeto(objetoSombra);
    }
    objeto = objetoSombra = nullptr;
    parte = parteSombra = nullptr;
    poseModelo.reset();
    poseSombra.reset();
    if (animacion3d != nullptr) animacion3d->Desvincula();
    animacion3d.reset();
    // The points go with the graphics, and so does their count (a later save writes none).
    puntos.clear();
    numPuntos = 0;
}

void InstanciaGrafica::Libera()
{
    if (creado || objeto != nullptr || animacion3d != nullptr) LiberaGraficos();
    creado = 0;
}

void InstanciaGrafica::ColocaObjeto()
{
    if (objeto == nullptr) return;
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    std::memcpy(objeto->posicionDibujo, p, sizeof p);
    std::memcpy(objeto->posicionReferencia, p, sizeof p);
    objeto->angulo = int32_t(angulo);
    objeto->tickCambio = GetServiciosAnimador().GetTickMision();
}

void InstanciaGrafica::ColocaSombra()
{
    if (modoSombra != 1 || objetoSombra == nullptr) return;
    const float p[3] = {posSombra.x, posSombra.y, posSombra.z};
    std::memcpy(objetoSombra->posicionDibujo, p, sizeof p);
    std::memcpy(objetoSombra->posicionReferencia, p, sizeof p);
    objetoSombra->angulo = int32_t(angulo);
}

void InstanciaGrafica::SetPosicion(const Vector3D& p)
{
    posicion = p;
    ColocaObjeto();
}

void InstanciaGrafica::SetPosicionSombra(const Vector3D& p)
{
    if (modoSombra != 1) return;
    posSombra = p;
    ColocaSombra();
}

void InstanciaGrafica::SetAngulo(uint32_t a)
{
    angulo = a;
    if (objeto != nullptr) objeto->angulo = int32_t(a);
    if (modoSombra == 1 && objetoSombra != nullptr) objetoSombra->angulo = int32_t(a);
}

uint32_t InstanciaGrafica::GetAngulo() const { return objeto != nullptr ? uint32_t(objeto->angulo) : angulo; }

void InstanciaGrafica::SetAnimacion(const char* nombreAnimacion)
{
    if (nombreAnimacion != nullptr && nombreAnimacion[0] != '\0') {
        if (!CopiaNombre(animacion, nombreAnimacion)) return;
        if (animacion3d != nullptr) animacion3d->SetAnimacionPorNombre(animacion, -1.0f, true);
    } else if (animacion3d != nullptr) {
        animacion3d->SetAnimacion(0, -1.0f, true);
    }
    EntregaPose();
}

void InstanciaGrafica::SetTiempoAnimacion(float t)
{
    if (animacion3d == nullptr) return;
    animacion3d->Avanza(t);
    EntregaPose();
}

bool InstanciaGrafica::IsAnimacionAcabada() const { return animacion3d == nullptr || animacion3d->IsEnFinal(); }

void InstanciaGrafica::SetVisibleEnVistas(uint8_t v)
{
    visibleEnVistas = v;
    if (objeto != nullptr)
        objeto->SetEstadoVistas(v != 0 ? GEObjetoGrafico::VISTA_CAMBIADA : GEObjetoGrafico::VISTA_IGUAL);
}

void InstanciaGrafica::SetCapa(int32_t c)
{
    if (c == capa || c < 0 || c >= kNumCapas) return;
    if (CapasVista* capas = GetServiciosAnimador().GetCapas(escenario)) {
        if (objeto != nullptr) capas->CambiaCapa(objeto, c);
        if (objetoSombra != nullptr) capas->CambiaCapa(objetoSombra, c);
    }
    capa = c;
}

int32_t InstanciaGrafica::SetCilindroOrden(float radioNuevo, float alturaNueva)
{
    radio = radioNuevo;
    altura = alturaNueva;
    tieneCilindro = 1;
    if (objeto == nullptr) return 1;
    return objeto->GetReferencia().SetPunto(radioNuevo, alturaNueva) != 0 ? 1 : 0;
}

int32_t InstanciaGrafica::AplicaPoligono()
{
    if (objeto == nullptr || numPuntos < 1) return 1;
    GEReferenciaOrden& r = objeto->GetReferencia();
    const float plano[4] = {0.0f, 0.0f, 1.0f, -altura};
    if (r.SetPlano(uint32_t(numPuntos), plano) != 0) return 1;
    std::memcpy(r.GetVertices(), puntos.data(), sizeof(Punto2D) * size_t(numPuntos));
    r.SetAltura(altura);
    return 0;
}

int32_t InstanciaGrafica::SetPoligonoOrden(int32_t n, const Punto2D* puntosNuevos, float alturaNueva)
{
    if (n < 1 || n > kMaxPuntos || puntosNuevos == nullptr) return 1;
    puntos.assign(puntosNuevos, puntosNuevos + n);
    numPuntos = n;
    altura = alturaNueva;
    tienePoligono = 1;
    return AplicaPoligono();
}

int32_t InstanciaGrafica::SetFrames(int32_t numFrames, const Punto2D* esquinas, float alturaNueva)
{
    if (numFrames != 1 || esquinas == nullptr || objeto == nullptr) return 1;
    return SetPoligonoOrden(4, esquinas, alturaNueva);
}

void InstanciaGrafica::SetMarco(const Vector3D esquinas[4])
{
    for (int32_t i = 0; i < 4; ++i) marco[i] = esquinas[i];
}

// ---- Highlight ----

void InstanciaGrafica::CreaReproductor()
{
    if (reproductor != nullptr) return;
    reproductor.reset(new (std::nothrow) ReproductorGrafico);
    if (reproductor == nullptr) return;
    reproductor->Inicializa();
    reproductor->SetObjeto(objeto, kRanuraModelo, kRanuraResalte);
}

bool InstanciaGrafica::ActualizaReproductor()
{
    CreaReproductor();
    return reproductor != nullptr && reproductor->Actualiza();
}

void InstanciaGrafica::ParaReproductor()
{
    if (reproductor != nullptr) reproductor->Reproduce(ReproductorGrafico::MODO_PARADO, 0);
}

void InstanciaGrafica::ReproduceResaltado(int32_t modo, uint8_t valor)
{
    if (reproductor != nullptr) reproductor->Reproduce(modo, valor);
}

void InstanciaGrafica::SetColorResaltado(uint8_t r, uint8_t g, uint8_t b)
{
    if (reproductor != nullptr) reproductor->SetColor(r, g, b);
}

// ---- Save ----

int32_t InstanciaGrafica::GrabaCargaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (f == nullptr) return 1;
    if (d == CARGA) {
        Libera();
        Reinicia();
    }
    uint8_t relleno[3] = {0, 0, 0};
    uint8_t relleno2[2] = {0, 0};
    if (GrabaCargaValor(d, &creado, f) || GrabaCargaBytes(f, d, relleno, 3) || GrabaCargaValor(d, &capa, f) ||
        GrabaCargaValor(d, &modoSombra, f) || GrabaCargaValor(d, &visibleEnVistas, f) ||
        GrabaCargaBytes(f, d, nombre, kTamNombre) || GrabaCargaVector(d, &posicion, f) ||
        GrabaCargaVector(d, &posSombra, f) || GrabaCargaValor(d, &angulo, f) ||
        GrabaCargaBytes(f, d, animacion, kTamAnimacion) || GrabaCargaValor(d, &escenario, f) ||
        GrabaCargaValor(d, &tieneCilindro, f) || GrabaCargaValor(d, &tienePoligono, f) ||
        GrabaCargaBytes(f, d, relleno2, 2) || GrabaCargaValor(d, &altura, f) || GrabaCargaValor(d, &radio, f) ||
        GrabaCargaValor(d, &frame, f) || GrabaCargaValor(d, &numPuntos, f)) {
        if (d == CARGA) Reinicia();
        return 1;
    }
    if (d == GRABA) return 0;
    if (creado > 1 || capa < 0 || capa >= kNumCapas || !TieneTerminador(nombre) || !TieneTerminador(animacion) ||
        numPuntos < 0 || numPuntos > kMaxPuntos) {
        Reinicia();
        return 1;
    }
    return 0;
}

int32_t InstanciaGrafica::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (f == nullptr) return 1;
    auto falla = [&]() {
        if (d == CARGA) {
            LiberaGraficos();
            creado = 0;
        }
        return 1;
    };
    if (d == CARGA) {
        if (numPuntos < 0 || numPuntos > kMaxPuntos || uint64_t(uint32_t(numPuntos)) * 8u > f->GetRestantes())
            return falla();
        if (creado) {
            if (CreaGraficos() != 0) return falla();
            animacion3d->Avanza(frame);
            EntregaPose();
        }
        puntos.assign(size_t(numPuntos), Punto2D{0.0f, 0.0f});
    }
    for (int32_t i = 0; i < numPuntos; ++i)
        if (GrabaCargaValor(d, &puntos[size_t(i)].x, f) || GrabaCargaValor(d, &puntos[size_t(i)].y, f)) return falla();
    if (d == CARGA && objeto != nullptr) {
        if (numPuntos > 0)
            AplicaPoligono();
        else
            objeto->GetReferencia().SetPunto(radio, altura);
        ColocaObjeto();
        objeto->SetEstadoVistas(visibleEnVistas != 0 ? GEObjetoGrafico::VISTA_CAMBIADA : GEObjetoGrafico::VISTA_IGUAL);
        objeto->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
        if (objetoSombra != nullptr) {
            ColocaSombra();
            objetoSombra->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
        }
    }
    int32_t hayReproductor = reproductor != nullptr ? 1 : 0;
    if (GrabaCargaValor(d, &hayReproductor, f)) return falla();
    if (d == GRABA) return hayReproductor && reproductor->Serializa(GRABA, f) != 0 ? 1 : 0;
    if (hayReproductor == 0) return 0;
    reproductor.reset(new (std::nothrow) ReproductorGrafico);
    if (reproductor == nullptr) return falla();
    reproductor->SetObjeto(objeto, kRanuraModelo, kRanuraResalte);
    if (reproductor->Serializa(CARGA, f) != 0) return falla();
    reproductor->SetObjeto(objeto, kRanuraModelo, kRanuraResalte);
    reproductor->Recrea();
    return 0;
}

int32_t InstanciaGrafica::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaCampos(d, f) != 0) return 1;
    return Serializa(d, f);
}
