#include "Juego/Bichos/ObjetoMundo.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "base/ArrayPuntos.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t OPCIONES_CONJUNTO = 0xF;
constexpr int32_t CAPA_ALTERNATIVA = 2;
constexpr int32_t LONGITUD_PREFIJO_ANIMACION = 2;
// The bit of the sprite part's drawing word that the drawing flag clears: never through the mask.
constexpr uint32_t BIT_DIBUJO = GEParteSprite::SIN_MASCARA;

void CopiaNombre(char* destino, const char* origen)
{
    int32_t i = 0;
    for (; i + 1 < TAM_NOMBRE_CONJUNTO && origen[i] != '\0'; ++i) destino[i] = origen[i];
    for (; i < TAM_NOMBRE_CONJUNTO; ++i) destino[i] = '\0';
}

void PonPosicion(GEObjetoGrafico& g, const Vector3D& p)
{
    g.posicionDibujo[0] = g.posicionReferencia[0] = p.x;
    g.posicionDibujo[1] = g.posicionReferencia[1] = p.y;
    g.posicionDibujo[2] = g.posicionReferencia[2] = p.z;
    g.tickCambio = GetServiciosAnimador().GetTickMision();
}

}  // namespace

int32_t IndiceFrame(float frame, int32_t numFrames)
{
    if (!(frame >= 0.0f && frame < static_cast<float>(numFrames))) return -1;
    return static_cast<int32_t>(frame);
}

ObjetoMundo::ObjetoMundo() = default;

ObjetoMundo::~ObjetoMundo() { LiberaGrafico(); }

CapasVista* ObjetoMundo::GetCapas(int32_t indice)
{
    return indice >= 0 ? GetServiciosAnimador().GetCapas(indice) : nullptr;
}

void ObjetoMundo::LiberaGrafico()
{
    reproductor.reset();
    if (grafico != nullptr) {
        if (CapasVista* capas = GetCapas(escenario)) capas->BorraObjeto(grafico);
    }
    grafico = nullptr;
    parte = nullptr;
    parteMarcador = nullptr;
    puntosVolumen.reset();
}

void ObjetoMundo::Reinicia()
{
    LiberaGrafico();
    conjuntoGrafico = nullptr;
    inicializado = 0;
    visible = 1;
    valorDibujo = -1;
    congelado = 0;
    escenario = -1;
    opciones = 1;
    tinte = 1.0f;
    reservado = 0;
    marcador = 0;
    capa = 0;
    animacion = 0;
    frame = 0.0f;
    volumenCilindro = 0;
    alturaVolumen = 0.0f;
    radioVolumen = 0.0f;
    numPuntosVolumen = 0;
    angulo = 0;
    posicion = Vector3D{};
    reservado2 = 0;
    flagDibujo = 0;
    std::memset(nombreConjunto, 0, sizeof(nombreConjunto));
}

int32_t ObjetoMundo::FallaCreacion()
{
    LiberaGrafico();
    inicializado = 0;
    return 1;
}

// ---- Creation and release ----

int32_t ObjetoMundo::Lee(int32_t nuevoEscenario, const NodoDatos* nodo)
{
    Reinicia();
    if (nodo == nullptr) return 1;
    char nombre[TAM_NOMBRE_CONJUNTO];
    nodo->GetCadena("ANI", nombre, TAM_NOMBRE_CONJUNTO, "");
    if (!CargaConjunto(nombre)) return FallaCreacion();
    const int32_t flags = conjuntoGrafico->modoPintado;
    const int32_t nuevaCapa = (flags & LibreriaSecuencias::BITMAPS_FONDO) != 0 ? CAPA_ALTERNATIVA : 0;
    if (!InsertaEnVista(nuevoEscenario, flags & OPCIONES_CONJUNTO, nuevaCapa)) return FallaCreacion();
    if (!LeeVolumen(nodo->GetHijo("VOL"))) return FallaCreacion();
    animacion = 0;
    SeleccionaFrame(0);
    inicializado = 1;
    return 0;
}

int32_t ObjetoMundo::CreaComun(int32_t nuevoEscenario, const char* conjunto, int32_t nuevasOpciones)
{
    char nombre[TAM_NOMBRE_CONJUNTO];
    CopiaNombre(nombre, conjunto != nullptr ? conjunto : nombreConjunto);
    Reinicia();
    if (!CargaConjunto(nombre)) return 1;
    const int32_t nuevaCapa =
        (conjuntoGrafico->modoPintado & LibreriaSecuencias::BITMAPS_FONDO) != 0 ? CAPA_ALTERNATIVA : 0;
    return InsertaEnVista(nuevoEscenario, nuevasOpciones, nuevaCapa) ? 0 : 1;
}

int32_t ObjetoMundo::Crea(int32_t nuevoEscenario, float radio, float altura, const char* conjunto,
                          int32_t nuevasOpciones)
{
    if (CreaComun(nuevoEscenario, conjunto, nuevasOpciones) != 0 || !SetVolumenCilindro(radio, altura))
        return FallaCreacion();
    animacion = 0;
    SeleccionaFrame(0);
    inicializado = 1;
    return 0;
}

int32_t ObjetoMundo::CreaConPosicion(int32_t nuevoEscenario, int32_t numPuntos, const Punto2D* puntos, float altura,
                                     const char* conjunto, int32_t nuevasOpciones)
{
    if (CreaComun(nuevoEscenario, conjunto, nuevasOpciones) != 0 || !SetVolumenPoligono(numPuntos, puntos, altura))
        return FallaCreacion();
    animacion = 0;
    SeleccionaFrame(0);
    inicializado = 1;
    return 0;
}

int32_t ObjetoMundo::CreaSinConjunto(int32_t nuevoEscenario, int32_t numPuntos, const Punto2D* puntos, float altura,
                                     int32_t nuevasOpciones)
{
    Reinicia();
    if (!InsertaEnVista(nuevoEscenario, nuevasOpciones, 0) || !SetVolumenPoligono(numPuntos, puntos, altura))
        return FallaCreacion();
    inicializado = 1;
    return 0;
}

void ObjetoMundo::Destruye()
{
    if (!inicializado) return;
    LiberaGrafico();
    inicializado = 0;
}

void ObjetoMundo::PonPrimeraAnimacion()
{
    if (!inicializado) {
        LiberaGrafico();
        return;
    }
    animacion = 0;
    SeleccionaFrame(0);
}

bool ObjetoMundo::CargaConjunto(const char* nombre)
{
    CopiaNombre(nombreConjunto, nombre != nullptr ? nombre : "");
    conjuntoGrafico = nombreConjunto[0] != '\0' ? GetServiciosAnimador().BuscaLibreria(nombreConjunto) : nullptr;
    return conjuntoGrafico != nullptr;
}

bool ObjetoMundo::InsertaEnVista(int32_t nuevoEscenario, int32_t nuevasOpciones, int32_t nuevaCapa)
{
    CapasVista* capas = GetCapas(nuevoEscenario);
    if (capas == nullptr) return false;
    GEObjetoGrafico* nuevo = capas->CreaObjetoEnCapa(nuevaCapa);
    if (nuevo == nullptr) return false;
    auto* sprite = new (std::nothrow) GEParteSprite;
    if (sprite == nullptr || sprite->Crea() != 0 || nuevo->SetNumPartes(3) != 0 ||
        nuevo->SetParte(sprite, RANURA_PARTE_OBJETO) != 0) {
        delete sprite;
        capas->BorraObjeto(nuevo);
        return false;
    }
    sprite->modo = uint32_t(nuevasOpciones);
    if (grafico != nullptr) {
        if (CapasVista* antiguas = GetCapas(escenario)) antiguas->BorraObjeto(grafico);
    }
    grafico = nuevo;
    parte = sprite;
    parteMarcador = nullptr;
    escenario = nuevoEscenario;
    opciones = nuevasOpciones;
    capa = nuevaCapa;
    grafico->flags &= ~GEObjetoGrafico::OCULTO;
    return true;
}

bool ObjetoMundo::LeeVolumen(const NodoDatos* nodo)
{
    if (nodo == nullptr || nodo->GetHijoIndice(0) == nullptr) return false;
    char clase[TAM_CLASE_VOLUMEN_OBJETO] = {};
    nodo->GetHijoIndice(0)->ValorCadena(clase, TAM_CLASE_VOLUMEN_OBJETO);
    const NodoDatos* datos = nodo->GetHijoIndice(1);
    if (std::strcmp(clase, "Cilindro") == 0) {
        const float altura = datos != nullptr ? datos->GetFloat("ALTURA", 0.0f) : 0.0f;
        const float radio = datos != nullptr ? datos->GetFloat("RADIO", 0.0f) : 0.0f;
        return SetVolumenCilindro(radio, altura);
    }
    if (std::strcmp(clase, "Poligono") == 0) {
        if (datos == nullptr || datos->GetHijo("VERTICES") == nullptr) return false;
        ArrayPuntos vertices;
        datos->GetPoligono(vertices);
        if (vertices.cuenta == 0 || vertices.cuenta > MAX_PUNTOS_VOLUMEN_OBJETO) return false;
        return SetVolumenPoligono(static_cast<int32_t>(vertices.cuenta), vertices.puntos,
                                  datos->GetFloat("ALTURA", 0.0f));
    }
    return false;
}

bool ObjetoMundo::SetVolumenCilindro(float radio, float altura)
{
    if (grafico == nullptr) return false;
    volumenCilindro = 1;
    radioVolumen = radio;
    alturaVolumen = altura;
    return grafico->GetReferencia().SetPunto(radio, altura) == 0;
}

bool ObjetoMundo::SetVolumenPoligono(int32_t numPuntos, const Punto2D* puntos, float altura)
{
    if (numPuntos <= 0 || numPuntos > MAX_PUNTOS_VOLUMEN_OBJETO || puntos == nullptr) return false;
    auto copia = std::make_unique<Punto2D[]>(static_cast<size_t>(numPuntos));
    for (int32_t i = 0; i < numPuntos; ++i) copia[i] = puntos[i];
    return SetVolumenPoligonoPropio(numPuntos, copia.release(), altura);
}

bool ObjetoMundo::SetVolumenPoligonoPropio(int32_t numPuntos, Punto2D* puntos, float altura)
{
    std::unique_ptr<Punto2D[]> propios(puntos);
    if (grafico == nullptr || numPuntos <= 0 || puntos == nullptr) return false;
    GEReferenciaOrden& r = grafico->GetReferencia();
    const float plano[4] = {0.0f, 0.0f, 1.0f, -altura};
    if (r.SetPlano(uint32_t(numPuntos), plano) != 0) return false;
    std::memcpy(r.GetVertices(), puntos, sizeof(Punto2D) * size_t(numPuntos));
    r.SetAltura(altura);
    volumenCilindro = 0;
    numPuntosVolumen = numPuntos;
    alturaVolumen = altura;
    puntosVolumen = std::move(propios);
    return true;
}

// ---- Animation ----

bool ObjetoMundo::IsAnimacionValida(int32_t anim) const
{
    return conjuntoGrafico != nullptr && anim >= 0 && anim < conjuntoGrafico->GetNumSecuencias();
}

const GEListaImagenes* ObjetoMundo::GetItem(int32_t anim, int32_t indiceFrame) const
{
    if (!IsAnimacionValida(anim)) return nullptr;
    return conjuntoGrafico->GetSecuencia(anim)->GetFrame(indiceFrame);
}

int32_t ObjetoMundo::BuscaAnimacion(const char* nombre) const
{
    if (conjuntoGrafico == nullptr || nombre == nullptr) return -1;
    const int32_t n = conjuntoGrafico->GetNumSecuencias();
    for (int32_t i = 0; i < n; ++i) {
        const char* propio = conjuntoGrafico->GetSecuencia(i)->nombre;
        if (std::strlen(propio) < LONGITUD_PREFIJO_ANIMACION) continue;
        if (std::strcmp(propio + LONGITUD_PREFIJO_ANIMACION, nombre) == 0) return i;
    }
    return -1;
}

bool ObjetoMundo::SeleccionaFrame(int32_t nuevoFrame)
{
    if (!IsAnimacionValida(animacion)) return false;
    if (nuevoFrame < 0 || nuevoFrame >= GetNumFrames()) return true;
    frame = static_cast<float>(nuevoFrame);
    SetFrameDirecto(GetItem(animacion, nuevoFrame));
    return true;
}

int32_t ObjetoMundo::SetAnimacion(const char* nombre, int32_t nuevoFrame)
{
    const int32_t indice = BuscaAnimacion(nombre);
    if (indice < 0) return 1;
    animacion = indice;
    SeleccionaFrame(nuevoFrame);
    return 0;
}

int32_t ObjetoMundo::SetFrame(int32_t nuevoFrame) { return SeleccionaFrame(nuevoFrame) ? 0 : 1; }

int32_t ObjetoMundo::AvanzaFrame(float paso)
{
    const int32_t n = GetNumFrames();
    if (n <= 1) return 0;
    if (paso == 0.0f) paso = conjuntoGrafico->velocidadAvance;
    frame += paso;
    const float ultimo = static_cast<float>(n - 1);
    if (frame >= ultimo) {
        if (!IsAnimacionCiclica()) return 1;
        frame -= ultimo;
    }
    // A step larger than the animation, or backwards, shows nothing rather than a frame past it.
    const int32_t indice = IndiceFrame(frame, n);
    if (indice >= 0) SetFrameDirecto(GetItem(animacion, indice));
    return 0;
}

void ObjetoMundo::Actualiza(float paso)
{
    if (grafico != nullptr && grafico->frame == GetServiciosAnimador().GetFrameMision()) AvanzaFrame(paso);
    if (parteMarcador != nullptr) RefrescaMarcador();
}

int32_t ObjetoMundo::GetNumFrames() const
{
    return IsAnimacionValida(animacion) ? conjuntoGrafico->GetSecuencia(animacion)->GetNumFrames() : 0;
}

int32_t ObjetoMundo::GetNumAnimaciones() const
{
    return conjuntoGrafico != nullptr ? conjuntoGrafico->GetNumSecuencias() : 0;
}

int32_t ObjetoMundo::IsAnimacionCiclica() const
{
    return IsAnimacionValida(animacion) && conjuntoGrafico->GetSecuencia(animacion)->bucle ? 1 : 0;
}

const char* ObjetoMundo::GetNombreAnimacion(int32_t indice) const
{
    return IsAnimacionValida(indice) ? conjuntoGrafico->GetSecuencia(indice)->nombre : nullptr;
}

void ObjetoMundo::SetFrameDirecto(const GEListaImagenes* item)
{
    // The frame's images by viewing direction; a sprite part keeps no loop flag of its own.
    if (parte != nullptr) parte->lista = item;
}

// ---- Placement and drawing ----

void ObjetoMundo::SetPosicion(const Vector3D& nuevaPosicion, int32_t nuevoEscenario)
{
    posicion = nuevaPosicion;
    if (grafico != nullptr) PonPosicion(*grafico, nuevaPosicion);
    CambiaEscenario(nuevoEscenario);
}

void ObjetoMundo::CambiaEscenario(int32_t nuevoEscenario)
{
    if (nuevoEscenario == -1 || nuevoEscenario == escenario || grafico == nullptr) return;
    CapasVista* destino = GetCapas(nuevoEscenario);
    CapasVista* origen = GetCapas(escenario);
    if (destino == nullptr || origen == nullptr || origen->TrasladaObjeto(*destino, grafico) != 0) return;
    escenario = nuevoEscenario;
}

void ObjetoMundo::SetAngulo(int32_t nuevoAngulo)
{
    if (nuevoAngulo == angulo) return;
    angulo = nuevoAngulo;
    if (grafico != nullptr) grafico->angulo = nuevoAngulo;
}

void ObjetoMundo::SetPosicionV(const Vector3D& nuevaPosicion, int32_t nuevoAngulo)
{
    if (congelado) return;
    posicion = nuevaPosicion;
    if (grafico != nullptr) PonPosicion(*grafico, nuevaPosicion);
    SetAngulo(nuevoAngulo);
}

void ObjetoMundo::SetPosicionYValor(const Vector3D& nuevaPosicion, const PoligonoMapa*, int32_t nuevoAngulo)
{
    SetPosicionV(nuevaPosicion, nuevoAngulo);
}

void ObjetoMundo::SetVisible(bool nuevoVisible)
{
    visible = nuevoVisible ? 1 : 0;
    if (grafico == nullptr) return;
    if (nuevoVisible)
        grafico->flags &= ~GEObjetoGrafico::OCULTO;
    else
        grafico->flags |= GEObjetoGrafico::OCULTO;
}

void ObjetoMundo::SetLuz(int32_t luz)
{
    if (grafico != nullptr) grafico->iluminado = uint8_t(luz);
}

void ObjetoMundo::SetValorDibujo(int32_t valor)
{
    valorDibujo = valor;
    if (grafico != nullptr) grafico->palabra = uint32_t(valor);
}

void ObjetoMundo::SetColor(float nuevoTinte)
{
    // The sprite part draws its frames as they are: the tint is kept for the save.
    tinte = nuevoTinte;
}

void ObjetoMundo::SetFlagDibujo(bool valor)
{
    if (static_cast<uint8_t>(valor) == flagDibujo) return;
    flagDibujo = valor ? 1 : 0;
    if (parte == nullptr) return;
    if (valor)
        parte->modo &= ~BIT_DIBUJO;
    else
        parte->modo |= BIT_DIBUJO;
}

int32_t ObjetoMundo::SetCapa(int32_t nuevaCapa)
{
    CapasVista* capas = GetCapas(escenario);
    if (grafico == nullptr || capas == nullptr) return 1;
    if (capas->CambiaCapa(grafico, nuevaCapa) == 1) return 1;
    capa = nuevaCapa;
    return 0;
}

// ---- Marker and player ----

int32_t ObjetoMundo::SetMarcadorIndice(int32_t indice)
{
    if (indice < 1 || indice > MAX_MARCADOR_INDICE) return 1;
    return SetMarcador(GetIdIconoCabeza(indice));
}

int32_t ObjetoMundo::SetMarcador(int32_t icono)
{
    marcador = icono;
    if (grafico == nullptr) return 1;
    if (icono != 0) {
        if (parteMarcador == nullptr) {
            auto* sprite = new (std::nothrow) GEParteSprite;
            if (sprite == nullptr || sprite->Crea() != 0 || grafico->SetParte(sprite, RANURA_MARCADOR_OBJETO) != 0) {
                delete sprite;
                return 1;
            }
            parteMarcador = sprite;
        }
        PonImagenMarcador();
    } else if (parteMarcador != nullptr) {
        grafico->SetParte(nullptr, RANURA_MARCADOR_OBJETO);
        parteMarcador = nullptr;
    }
    return 1;
}

void ObjetoMundo::PonImagenMarcador()
{
    DatosMisionAnimador* datos = GetServiciosAnimador().GetDatosMision();
    if (parteMarcador != nullptr)
        parteMarcador->imagen =
            datos != nullptr ? datos->GetGraficoMarcador(GetFotogramaIconoCabeza(marcador)) : nullptr;
}

void ObjetoMundo::RefrescaMarcador() { PonImagenMarcador(); }

bool ObjetoMundo::CreaReproductorCon(const GEFormaContorno* forma)
{
    if (!inicializado || grafico == nullptr) return false;
    if (reproductor != nullptr) return true;
    auto nuevo = std::make_unique<ReproductorGrafico>();
    if (forma != nullptr) {
        grafico->SetParte(nullptr, RANURA_REPRODUCTOR_OBJETO);
        nuevo->InicializaConBicho(forma);
    } else {
        nuevo->Inicializa();
    }
    nuevo->SetObjeto(grafico, RANURA_PARTE_OBJETO, RANURA_REPRODUCTOR_OBJETO);
    reproductor = std::move(nuevo);
    return true;
}

bool ObjetoMundo::CreaReproductor() { return CreaReproductorCon(nullptr); }

bool ObjetoMundo::IsReproductorActivo()
{
    CreaReproductor();
    return reproductor != nullptr && reproductor->GetModo() != ReproductorGrafico::MODO_PARADO;
}

int32_t ObjetoMundo::ReproduceAnim(int32_t a, int32_t b)
{
    if (reproductor == nullptr) return 0;
    reproductor->Reproduce(a, uint8_t(b));
    return 0;
}

void ObjetoMundo::SetParamsReproductor(int32_t a, int32_t b, int32_t c)
{
    if (reproductor != nullptr) reproductor->SetColor(uint8_t(a), uint8_t(b), uint8_t(c));
}

// ---- Text ----

void DescribePosicionSector(const Vector3D& posicion, const PoligonoMapa* sector, char* buffer, int32_t longitud)
{
    if (buffer == nullptr || longitud <= 0) return;
    char cola[96];
    if (sector != nullptr) {
        const char* nombre = sector->geometria != nullptr ? sector->geometria->nombre : "";
        std::snprintf(cola, sizeof(cola), "%s ) Nsec: %d ", nombre, sector->indice);
    } else {
        std::snprintf(cola, sizeof(cola), "NULL");
    }
    std::snprintf(buffer, static_cast<size_t>(longitud), "( %5.1f %5.1f %5.1f %s", static_cast<double>(posicion.x),
                  static_cast<double>(posicion.y), static_cast<double>(posicion.z), cola);
}
