#!/usr/bin/env python3
# One-off: wrote the first version of src/devices/data/config.txt (fixed
# seed) from the device table. The data file is what is maintained now; this
# script is kept only as a record of how the invented rows came about and is
# not part of the build. Run from the top of the tree.
import collections
import math
import random
import sys

rnd = random.Random(20103)

# ---------------------------------------------------------------- devices
dev = {}
for line in open("src/devices/data/devices.tsv"):
    if line.startswith("#"):
        continue
    f = line.rstrip("\n").split("\t")
    dev[int(f[0])] = dict(name=f[1], set=int(f[3]), ext=int(f[4]), prog=int(f[5]), data=int(f[6]))

TABLE_IDS = [i for i in range(230, 441) if i not in (286, 332)]
assert len(TABLE_IDS) == 209

SETTING_NAMES = """ADDRBW BBSIZ BOR BOREN BORV BW CCP2MUX CCP2MX CP CP0 CP1 CP2 CP3 CP4 CP5 CP6 CP7 CPB CPD
CPUDIV DATABW DEBUG DSBOREN DSWDTEN DSWDTOSC DSWDTPS EASHFT EBTR EBTR0 EBTR1 EBTR2 EBTR3 EBTR4 EBTR5
EBTR6 EBTR7 EBTRB ECCPMX ETHLED EXCLKMX FCMEN FLTAMX FOSC FOSC2 FSCM HFOFST HPOL ICPORT ICPRT IESO
IOL1WAY LPOL LPT1OSC LVP MCLRE MODE MSSP7B_EN MSSPMSK OSC OSCS PBAD PBADEN PCLKEN PLLDIV PLLEN PM
PMPMX PWM4MX PWMPIN PWRT PWRTEN RTCOSC RTCSOSC SSPMX STVR STVREN T1DIG T1OSCMX USBDIV VREGEN WAIT
WDPS WDT WDTEN WDTPS WINEN WPCFG WPDIS WPEND WPFP WRT0 WRT1 WRT2 WRT3 WRT4 WRT5 WRT6 WRT7 WRTB WRTC
WRTD XINST""".split()
assert len(SETTING_NAMES) == 102
NUMERALS = "0 1 2 3 4 5 6 8 10 12 16 18 19 20 21 22 25 27 28 30 32 42 43 45 46 64 128 256 512 1024 2048 4096 8192 16384 32768".split()
assert len(NUMERALS) == 35
OTHER_VALUES = """ADDR12BIT ADDR16BIT ADDR20BIT ADDR8BIT ALTERNATE ANA B3 BB1K BB256 BB2K BB4K BB512 BB8K BOACTIVE
BOHW C1 CLKDIV2 CLKDIV3 CLKDIV4 DATA16BIT DATA8BIT DEFAULT DIG EC ECCLKOUTH ECCLKOUTL ECCLKOUTM ECH
ECIO ECIO6 ECIOPLL ECIOSWPLL ECIO_EC ECL ECM ECPLL ECPLLIO_EC ECPLL_EC EC_EC EM ERC ERCCLKOUT G2 HIGH
HS HSPLL HSPLL_HS HSSWPLL INTIO1 INTIO2 INTIO67 INTIO7 INTOSC INTOSCIO_EC INTOSCO INTOSCPLL INTOSCPLLO
INTOSCREF INTOSC_EC INTOSC_HS INTOSC_XT IRC IRCCLKOUT IRCIO IRCIO67 IRCIO7 K131 K32 K524 LOW LP M134
M2 M33 M536 M8 MC MM MP MPB MSK5 MSK7 NOCLKDIV NOSLP OFF ON ON_ACTIVE OSC1 OSC1_PLL2 OSC2_PLL2
OSC2_PLL3 OSC3_PLL3 OSC3_PLL4 OSC4_PLL6 PAGE_WPFP PORTB PORTBE PORTC PORTE PORTH RA5 RA7 RB3 RB5 RC
RC1 RC2 RC3 RC7 RCIO RCIO6 RD0 RD1 RD4 RD5 RE7 SBORDIS SBORENCTRL SOFT T1OSCREF XM12 XM16 XM20 XT
XTPLL_XT XT_XT""".split()
VALUE_NAMES = set(NUMERALS) | set(OTHER_VALUES) | {"PAGE_%d" % i for i in range(64)}
assert len(VALUE_NAMES) == 225, len(VALUE_NAMES)

# ---------------------------------------------------------------- templates
# A template: name, width (bits), values [(name, relative pattern, description)],
# description. Placed at a bit position it becomes a setting.
class T:
    def __init__(self, name, width, values, desc):
        self.name, self.width, self.values, self.desc = name, width, values, desc
        pats = [p for _, p, _ in values]
        assert pats == sorted(pats), name
        assert all(0 <= p < (1 << width) for p in pats)
        assert name in SETTING_NAMES, name
        for v, _, _ in values:
            assert v in VALUE_NAMES, v
        self.complete = set(pats) == set(range(1 << width))
        self.dup = len(set(pats)) != len(pats)

def onoff(name, desc, off, on, on_first=False):
    if on_first:
        return T(name, 1, [("ON", 0, on), ("OFF", 1, off)], desc)
    return T(name, 1, [("OFF", 0, off), ("ON", 1, on)], desc)

def two(name, desc, a, b):
    return T(name, 1, [(a[0], 0, a[1]), (b[0], 1, b[1])], desc)

def seq(name, width, names_descs, desc, start=0, step=1):
    return T(name, width, [(n, start + k * step, d) for k, (n, d) in enumerate(names_descs)], desc)

OSC_DESC = {
    "LP": "LP oscillator", "XT": "XT oscillator", "HS": "HS oscillator", "RC": "External RC oscillator, CLKO function on RA6",
    "EC": "EC oscillator, CLKO function on RA6", "ECIO": "EC oscillator, port function on RA6",
    "HSPLL": "HS oscillator, PLL enabled (Clock Frequency = 4 x FOSC1)", "RCIO": "External RC oscillator, port function on RA6",
    "ECIO6": "EC oscillator, port function on RA6", "RCIO6": "External RC oscillator, port function on RA6",
    "INTIO67": "Internal oscillator block, port function on RA6 and RA7",
    "INTIO7": "Internal oscillator block, CLKO function on RA6, port function on RA7",
    "INTIO1": "Internal oscillator block, CLKO function on RA6", "INTIO2": "Internal oscillator block, port function on RA6 and RA7",
    "ECH": "EC oscillator (high power, >16 MHz)", "ECM": "EC oscillator (medium power, 500 kHz-16 MHz)",
    "ECL": "EC oscillator (low power, <500 kHz)", "ECCLKOUTH": "EC oscillator, CLKOUT function on OSC2 (high power, >16 MHz)",
    "ECCLKOUTM": "EC oscillator, CLKOUT function on OSC2 (medium power, 500 kHz-16 MHz)",
    "ECCLKOUTL": "EC oscillator, CLKOUT function on OSC2 (low power, <500 kHz)",
    "ERC": "External RC oscillator", "ERCCLKOUT": "External RC oscillator, CLKOUT function on OSC2",
    "IRC": "Internal RC oscillator", "IRCIO": "Internal RC oscillator, port function on OSC2",
    "IRCCLKOUT": "Internal RC oscillator, CLKOUT function on OSC2", "IRCIO67": "Internal RC oscillator, port function on RA6 and RA7",
    "IRCIO7": "Internal RC oscillator, CLKOUT function on RA6, port function on RA7", "ECPLL": "EC oscillator with PLL enabled",
    "XT_XT": "XT oscillator (XT)", "XTPLL_XT": "XT oscillator, PLL enabled (XTPLL)", "ECIO_EC": "EC oscillator, port function on RA6 (ECIO)",
    "EC_EC": "EC oscillator, CLKO function on RA6 (EC)", "ECPLLIO_EC": "EC oscillator, PLL enabled, port function on RA6 (ECPIO)",
    "ECPLL_EC": "EC oscillator, PLL enabled, CLKO function on RA6 (ECPLL)",
    "INTOSCIO_EC": "Internal oscillator, port function on RA6, EC used by USB (INTIO)",
    "INTOSC_EC": "Internal oscillator, CLKO function on RA6, EC used by USB (INTCKO)",
    "INTOSC_XT": "Internal oscillator, XT used by USB (INTXT)", "INTOSC_HS": "Internal oscillator, HS oscillator used by USB (INTHS)",
    "HSPLL_HS": "HS oscillator, PLL enabled (HSPLL)", "INTOSC": "Internal oscillator", "INTOSCO": "Internal oscillator with CLKO output",
    "INTOSCPLL": "Internal oscillator with PLL", "INTOSCPLLO": "Internal oscillator with PLL and CLKO output",
    "HSSWPLL": "HS oscillator, PLL enabled under software control", "ECIOSWPLL": "EC oscillator, port function, PLL under software control",
    "ECIOPLL": "EC oscillator, port function on RA6, PLL enabled",
}

def osc(name, width, names, desc="Oscillator Selection bits", pats=None):
    pats = pats or list(range(len(names)))
    return T(name, width, [(n, p, OSC_DESC[n]) for n, p in zip(names, pats)], desc)

FOSC_VARIANTS = {
    8: [osc("OSC", 3, "LP XT HS RC EC ECIO HSPLL RCIO".split()),
        osc("FOSC", 3, "LP XT HS RC EC ECIO6 HSPLL RCIO6".split()),
        osc("FOSC", 4, "INTOSC INTOSCO HS HSPLL EC ECPLL ECIO ECIOPLL".split(), pats=[0, 1, 4, 5, 6, 7, 10, 11])],
    10: [osc("FOSC", 4, "LP XT HS RC EC ECIO6 HSPLL RCIO6 INTIO67 INTIO7".split()),
         osc("OSC", 4, "LP XT HS RC EC ECIO HSPLL RCIO INTIO2 INTIO1".split())],
    11: [osc("FOSC", 4, "INTOSC INTOSCO INTOSCPLL INTOSCPLLO HS HSPLL EC ECPLL HSSWPLL ECIOSWPLL ECIOPLL".split())],
    12: [osc("FOSC", 4, "XT_XT XTPLL_XT ECIO_EC EC_EC ECPLLIO_EC ECPLL_EC INTOSCIO_EC INTOSC_EC INTOSC_XT INTOSC_HS HS HSPLL_HS".split(),
             pats=[0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14])],
    13: [osc("FOSC", 4, "LP XT HS HSPLL EC ECPLL ERC ERCCLKOUT IRC IRCIO IRCCLKOUT IRCIO67 IRCIO7".split())],
    16: [osc("FOSC", 4, "LP XT HS RC EC ECIO6 HSPLL RCIO6 INTIO67 INTIO7 ECCLKOUTH ECH ECCLKOUTM ECM ECCLKOUTL ECL".split())],
}

def ratio(n):
    return "1:%s" % n

WDTPS16 = seq("WDTPS", 4, [(str(1 << k), ratio(1 << k)) for k in range(16)], "Watchdog Timer Postscale Select bits")
WDTPS8 = seq("WDTPS", 3, [(str(1 << k), ratio(1 << k)) for k in range(8)], "Watchdog Timer Postscale Select bits")
WDPS8 = seq("WDPS", 3, [(str(1 << k), ratio(1 << k)) for k in range(8)], "Watchdog Postscaler Select bits")
DSWDTPS16 = seq("DSWDTPS", 4, [(n, ratio(d)) for n, d in zip(
    "2 8 32 128 512 2048 8192 K32 K131 K524 M2 M8 M33 M134 M536 G2".split(),
    "2 8 32 128 512 2,048 8,192 32,768 131,072 524,288 2,097,152 8,388,608 33,554,432 134,217,728 536,870,912 2,147,483,648".split())],
    "Deep Sleep Watchdog Timer Postscale Select bits")
PLLDIV8 = seq("PLLDIV", 3, [("1", "No prescale (4 MHz oscillator input drives PLL directly)")] +
              [(str(d), "Divide by %d (%d MHz oscillator input)" % (d, 4 * d)) for d in (2, 3, 4, 5, 6, 10, 12)],
              "PLL Prescaler Selection bits")
PLLDIV2 = two("PLLDIV", "PLL Prescaler Selection bit", ("1", "No prescale (4 MHz oscillator input drives PLL directly)"),
              ("2", "Divide by 2 (8 MHz oscillator input)"))

def cpudiv(names, desc="System Clock Postscaler Selection bits"):
    texts = {"OSC1_PLL2": "[Primary Oscillator Src: /1][96 MHz PLL Src: /2]", "OSC2_PLL3": "[Primary Oscillator Src: /2][96 MHz PLL Src: /3]",
             "OSC3_PLL4": "[Primary Oscillator Src: /3][96 MHz PLL Src: /4]", "OSC4_PLL6": "[Primary Oscillator Src: /4][96 MHz PLL Src: /6]",
             "OSC2_PLL2": "[Primary Oscillator Src: /2][96 MHz PLL Src: /2]", "OSC3_PLL3": "[Primary Oscillator Src: /3][96 MHz PLL Src: /3]",
             "CLKDIV4": "CPU system clock divided by 4", "CLKDIV3": "CPU system clock divided by 3",
             "CLKDIV2": "CPU system clock divided by 2", "NOCLKDIV": "No CPU system clock divide"}
    return seq("CPUDIV", 2, [(n, texts[n]) for n in names], desc)

CPUDIV_A = cpudiv("OSC1_PLL2 OSC2_PLL3 OSC3_PLL4 OSC4_PLL6".split())
CPUDIV_B = cpudiv("OSC1_PLL2 OSC2_PLL2 OSC3_PLL3 OSC4_PLL6".split())
CPUDIV_C = cpudiv("CLKDIV4 CLKDIV3 CLKDIV2 NOCLKDIV".split(), "CPU System Clock Selection bits")
USBDIV = two("USBDIV", "USB Clock Selection bit (used in Full-Speed USB mode only)",
             ("1", "USB clock source comes directly from the primary oscillator block"),
             ("2", "USB clock source comes from the 96 MHz PLL divided by 2"))

def borv(names, desc="Brown-out Reset Voltage bits"):
    return seq("BORV", 2 if len(names) > 2 else 1,
               [(n, "Minimum setting" if n == "3" else "Maximum setting" if n == "0" else
                 "VBOR set to %s.%sV" % (n[0], n[1]) if len(n) == 2 else "Setting %s" % n) for n in names], desc)

BORV_VARIANTS = [borv("45 42 27 20".split()), borv("30 28 25 18".split()), borv("0 1 2 3".split()),
                 borv("46 43 28 19".split()), borv("30 27 22 21".split())]
BORV3 = T("BORV", 2, [("30", 0, "VBOR set to 3.0V"), ("27", 1, "VBOR set to 2.7V"), ("22", 2, "VBOR set to 2.2V")],
          "Brown-out Reset Voltage bits")

BOREN_TEXTS = {"OFF": "Brown-out Reset disabled in hardware and software",
               "ON": "Brown-out Reset enabled and controlled by software (SBOREN is enabled)",
               "NOSLP": "Brown-out Reset enabled in hardware only and disabled in Sleep mode (SBOREN is disabled)",
               "SBORDIS": "Brown-out Reset enabled in hardware only (SBOREN is disabled)",
               "SBORENCTRL": "Brown-out Reset controlled by software (SBOREN is enabled)",
               "BOACTIVE": "Brown-out Reset enabled while active, disabled in Sleep (SBOREN is disabled)",
               "BOHW": "Brown-out Reset enabled in hardware only (SBOREN is disabled)",
               "ON_ACTIVE": "Brown-out Reset enabled while the device is active"}
BOREN4 = seq("BOREN", 2, [(n, BOREN_TEXTS[n]) for n in "OFF ON NOSLP SBORDIS".split()], "Brown-out Reset Enable bits")
BOREN4B = seq("BOREN", 2, [(n, BOREN_TEXTS[n]) for n in "OFF SBORENCTRL BOACTIVE BOHW".split()], "Brown-out Reset Enable bits")
BOREN3 = T("BOREN", 2, [("OFF", 0, BOREN_TEXTS["OFF"]), ("ON_ACTIVE", 2, BOREN_TEXTS["ON_ACTIVE"]), ("ON", 3, BOREN_TEXTS["SBORDIS"])],
           "Brown-out Reset Enable bits")
BOREN2 = onoff("BOREN", "Brown-out Reset Enable bit", "Brown-out Reset disabled", "Brown-out Reset enabled")
BOR2 = onoff("BOR", "Brown-out Reset Enable bit", "Brown-out Reset disabled", "Brown-out Reset enabled")

WDTEN4 = T("WDTEN", 2, [("OFF", 0, "WDT disabled in hardware (SWDTEN ignored)"), ("NOSLP", 1, "WDT enabled only while device active and disabled in Sleep"),
                        ("SOFT", 2, "WDT controlled by SWDTEN bit setting"), ("ON", 3, "WDT enabled in hardware (SWDTEN ignored)")],
           "Watchdog Timer Enable bits")
WDTEN3 = T("WDTEN", 2, [("OFF", 0, "WDT disabled in hardware (SWDTEN ignored)"), ("ON_ACTIVE", 2, "WDT enabled while the device is active"),
                        ("ON", 3, "WDT enabled in hardware (SWDTEN ignored)")], "Watchdog Timer Enable bits")
WDTEN2W = T("WDTEN", 2, [("OFF", 0, "WDT disabled (control is placed on SWDTEN bit)"), ("ON", 3, "WDT enabled")], "Watchdog Timer Enable bits")
WDTEN2 = onoff("WDTEN", "Watchdog Timer Enable bit", "WDT disabled (control is placed on SWDTEN bit)", "WDT enabled")
WDT2 = onoff("WDT", "Watchdog Timer Enable bit", "WDT disabled (control is placed on SWDTEN bit)", "WDT enabled")
WINEN = onoff("WINEN", "Watchdog Timer Window Enable bit", "WDT in non-window mode", "WDT in window mode")

PM4 = T("PM", 2, [("EM", 0, "Extended Microcontroller mode"), ("MPB", 1, "Microprocessor with Boot Block mode"),
                  ("MP", 2, "Microprocessor mode"), ("MC", 3, "Microcontroller mode")], "Processor Mode Select bits")
PM3 = T("PM", 2, [("EM", 0, "Extended Microcontroller mode"), ("MP", 2, "Microprocessor mode"), ("MC", 3, "Microcontroller mode")],
        "Processor Mode Select bits")
MODE4 = T("MODE", 2, [("XM20", 0, "Extended Microcontroller mode, 20-bit address mode"), ("XM16", 1, "Extended Microcontroller mode, 16-bit address mode"),
                      ("XM12", 2, "Extended Microcontroller mode, 12-bit address mode"), ("MM", 3, "Microcontroller mode - external bus disabled")],
          "External Memory Bus Configuration bits")
MODE3 = T("MODE", 2, [("XM20", 0, "Extended Microcontroller mode, 20-bit address mode"), ("XM12", 2, "Extended Microcontroller mode, 12-bit address mode"),
                      ("MM", 3, "Microcontroller mode - external bus disabled")], "External Memory Bus Configuration bits")
ADDRBW = T("ADDRBW", 2, [("ADDR20BIT", 0, "20-bit Address Bus"), ("ADDR16BIT", 1, "16-bit Address Bus"),
                         ("ADDR12BIT", 2, "12-bit Address Bus"), ("ADDR8BIT", 3, "8-bit Address Bus")], "Address Bus Width Select bits")
DATABW = two("DATABW", "Data Bus Width Select bit", ("DATA8BIT", "8-bit external bus mode"), ("DATA16BIT", "16-bit external bus mode"))
BW = two("BW", "Data Bus Width Select bit", ("8", "8-bit external bus mode"), ("16", "16-bit external bus mode"))
WAIT = onoff("WAIT", "External Bus Data Wait Enable bit", "Wait selections are unavailable for table reads and table writes",
             "Wait selections for table reads and table writes are determined by the WAIT bits", on_first=True)
EASHFT = onoff("EASHFT", "External Address Bus Shift Enable bit", "Address shifting disabled, address on external bus reflects the PC value",
               "Address shifting enabled, address on external bus is offset to start at 000000h")
PWMPIN = onoff("PWMPIN", "PWM output pins Reset state control", "PWM outputs drive active states upon Reset",
               "PWM outputs disabled upon Reset (default)", on_first=True)
LPOL = two("LPOL", "Low-Side Transistors Polarity", ("LOW", "PWM0, 2, 4 and 6 are active-low"), ("HIGH", "PWM0, 2, 4 and 6 are active-high"))
HPOL = two("HPOL", "High-Side Transistors Polarity", ("LOW", "PWM1, 3, 5 and 7 are active-low"), ("HIGH", "PWM1, 3, 5 and 7 are active-high"))

MUX = [
    two("CCP2MX", "CCP2 MUX bit", ("RB3", "CCP2 input/output is multiplexed with RB3"), ("RC1", "CCP2 input/output is multiplexed with RC1")),
    two("CCP2MX", "CCP2 MUX bit", ("RE7", "CCP2 input/output is multiplexed with RE7"), ("RC1", "CCP2 input/output is multiplexed with RC1")),
    two("CCP2MX", "CCP2 MUX bit", ("PORTBE", "CCP2 is on RB3 (Microcontroller) or RE7 (Microprocessor)"), ("PORTC", "CCP2 is on RC1")),
    onoff("CCP2MX", "CCP2 MUX bit", "CCP2 input/output is multiplexed with RB3", "CCP2 input/output is multiplexed with RC1"),
    two("CCP2MUX", "CCP2 MUX bit", ("B3", "CCP2 pin placed on RB3"), ("C1", "CCP2 pin placed on RC1")),
    two("ECCPMX", "ECCP MUX bit", ("PORTH", "ECCP1 outputs (P1B/P1C) are multiplexed with RH7 and RH6"), ("PORTE", "ECCP1 outputs (P1B/P1C) are multiplexed with RE6 and RE5")),
    two("ECCPMX", "ECCP MUX bit", ("PORTB", "ECCP1 outputs (P1B/P1C) are multiplexed with RB2 and RB3"), ("PORTE", "ECCP1 outputs (P1B/P1C) are multiplexed with RE6 and RE5")),
    two("FLTAMX", "FLTA MUX bit", ("RD4", "FLTA input is multiplexed with RD4"), ("RC1", "FLTA input is multiplexed with RC1")),
    two("FLTAMX", "FLTA MUX bit", ("RD4", "FLTA input is multiplexed with RD4"), ("RC2", "FLTA input is multiplexed with RC2")),
    two("PWM4MX", "PWM4 MUX bit", ("RD5", "PWM4 output is multiplexed with RD5"), ("RB5", "PWM4 output is multiplexed with RB5")),
    two("SSPMX", "SSP I/O MUX bit", ("RD1", "SCK input/output is multiplexed with RD3, SDA with RD2, SDO with RD1"),
        ("RC7", "SCK input/output is multiplexed with RC5, SDA with RC4, SDO with RC7")),
    two("EXCLKMX", "TMR0/T5CKI External clock MUX bit", ("RD0", "TMR0/T5CKI external clock input is multiplexed with RD0"),
        ("RC3", "TMR0/T5CKI external clock input is multiplexed with RC3")),
    two("T1OSCMX", "T1OSO/T1CKI MUX bit", ("RA5", "T1OSO/T1CKI pin resides on RA5"), ("RA7", "T1OSO/T1CKI pin resides on RA7")),
    two("MSSPMSK", "MSSP address masking", ("MSK5", "5-Bit Address Masking mode enable"), ("MSK7", "7-Bit Address Masking mode enable")),
    two("PMPMX", "PMP Pin Multiplex bit", ("ALTERNATE", "PMP pins placed on alternate pins"), ("DEFAULT", "PMP pins placed on the default pins")),
    two("PBAD", "PORTB A/D Enable bit", ("DIG", "PORTB<4:0> pins are configured as digital I/O on Reset"),
        ("ANA", "PORTB<4:0> pins are configured as analog input channels on Reset")),
    onoff("PBADEN", "PORTB A/D Enable bit", "PORTB<4:0> pins are configured as digital I/O on Reset",
          "PORTB<4:0> pins are configured as analog input channels on Reset"),
    onoff("LPT1OSC", "Low-Power Timer1 Oscillator Enable bit", "Timer1 configured for higher power operation",
          "Timer1 configured for low-power operation"),
    onoff("HFOFST", "HFINTOSC Fast Start-up", "The system clock is held off until the HFINTOSC is stable",
          "HFINTOSC starts clocking the CPU without waiting for the oscillator to stabilize"),
    onoff("MCLRE", "MCLR Pin Enable bit", "RE3 input pin enabled; MCLR disabled", "MCLR pin enabled; RE3 input pin disabled"),
    onoff("T1DIG", "Secondary Oscillator clock source may be selected", "Secondary oscillator clock source may not be selected",
          "Secondary oscillator clock source may be selected"),
    two("RTCSOSC", "RTCC Reference Clock Select bit", ("T1OSCREF", "RTCC uses T1OSC/T1CKI as reference clock"),
        ("INTOSCREF", "RTCC uses INTRC as reference clock")),
    onoff("ETHLED", "Ethernet LED Enable bit", "RA0/RA1 function as I/O regardless of Ethernet module status",
          "RA0/RA1 are multiplexed with LEDA/LEDB when the Ethernet module is enabled and function as I/O when Ethernet is disabled"),
]
MUX_BY_NAME = collections.defaultdict(list)
for t in MUX:
    MUX_BY_NAME[t.name].append(t)
# Settings whose values repeat a pattern under a second name.
DUPS = [
    T("CCP2MX", 1, [("OFF", 0, "CCP2 input/output is multiplexed with RB3"), ("RB3", 0, "CCP2 input/output is multiplexed with RB3"),
                    ("ON", 1, "CCP2 input/output is multiplexed with RC1"), ("RC1", 1, "CCP2 input/output is multiplexed with RC1")], "CCP2 MUX bit"),
    T("CCP2MX", 1, [("OFF", 0, "CCP2 input/output is multiplexed with RE7"), ("RE7", 0, "CCP2 input/output is multiplexed with RE7"),
                    ("RC1", 1, "CCP2 input/output is multiplexed with RC1")], "CCP2 MUX bit"),
    T("PBADEN", 1, [("OFF", 0, "PORTB<4:0> pins are configured as digital I/O on Reset"), ("DIG", 0, "PORTB<4:0> pins are configured as digital I/O on Reset"),
                    ("ON", 1, "PORTB<4:0> pins are configured as analog input channels on Reset"),
                    ("ANA", 1, "PORTB<4:0> pins are configured as analog input channels on Reset")], "PORTB A/D Enable bit"),
]

FCMEN = onoff("FCMEN", "Fail-Safe Clock Monitor Enable bit", "Fail-Safe Clock Monitor disabled", "Fail-Safe Clock Monitor enabled")
FSCM = onoff("FSCM", "Fail-Safe Clock Monitor Enable bit", "Fail-Safe Clock Monitor disabled", "Fail-Safe Clock Monitor enabled")
IESO = onoff("IESO", "Internal/External Oscillator Switchover bit", "Oscillator Switchover mode disabled", "Oscillator Switchover mode enabled")
OSCS = onoff("OSCS", "Oscillator System Clock Switch Enable bit", "Oscillator system clock switch option is disabled (main oscillator is source)",
             "Oscillator system clock switch option is enabled (oscillator switching is enabled)", on_first=True)
PLLEN = onoff("PLLEN", "PLL Enable bit", "PLL disabled", "PLL enabled")
PCLKEN = onoff("PCLKEN", "Primary Clock Enable bit", "Primary clock is under software control", "Primary clock enabled")
FOSC2 = two("FOSC2", "Default/Reset System Clock Select bit", ("INTOSC", "INTOSC (INTRC) enabled as system clock when OSCCON<1:0> = 00"),
            ("OSC1", "Clock selected by FOSC as system clock is enabled when OSCCON<1:0> = 00"))
PWRT = onoff("PWRT", "Power-up Timer Enable bit", "PWRT disabled", "PWRT enabled", on_first=True)
PWRTEN = onoff("PWRTEN", "Power-up Timer Enable bit", "PWRT disabled", "PWRT enabled", on_first=True)
VREGEN = onoff("VREGEN", "USB Internal Voltage Regulator Enable bit", "USB voltage regulator disabled", "USB voltage regulator enabled")
STVR = onoff("STVR", "Stack Full/Underflow Reset Enable bit", "Stack full/underflow will not cause Reset", "Stack full/underflow will cause Reset")
STVREN = onoff("STVREN", "Stack Full/Underflow Reset Enable bit", "Stack full/underflow will not cause Reset", "Stack full/underflow will cause Reset")
LVP = onoff("LVP", "Single-Supply ICSP Enable bit", "Single-Supply ICSP disabled", "Single-Supply ICSP enabled")
XINST = onoff("XINST", "Extended Instruction Set Enable bit", "Instruction set extension and Indexed Addressing mode disabled (Legacy mode)",
              "Instruction set extension and Indexed Addressing mode enabled")
DEBUG = onoff("DEBUG", "Background Debugger Enable bit", "Background debugger disabled, RB6 and RB7 configured as general purpose I/O pins",
              "Background debugger enabled, RB6 and RB7 are dedicated to In-Circuit Debug", on_first=True)
ICPRT = onoff("ICPRT", "Dedicated In-Circuit Debug/Programming Port (ICPORT) Enable bit", "ICPORT disabled", "ICPORT enabled")
ICPORT = onoff("ICPORT", "Dedicated In-Circuit Debug/Programming Port Enable bit", "ICPORT disabled", "ICPORT enabled")
BBSIZ_VARIANTS = [
    two("BBSIZ", "Boot Block Size Select bit", ("BB2K", "1K word (2 Kbytes) Boot Block size"), ("BB4K", "2K words (4 Kbytes) Boot Block size")),
    T("BBSIZ", 2, [("BB256", 0, "256 Word Boot Block size"), ("BB512", 1, "512 Word Boot Block size"), ("BB1K", 2, "1K Word Boot Block size"),
                   ("BB2K", 3, "2K Word Boot Block size")], "Boot Block Size Select bits"),
    T("BBSIZ", 2, [("BB1K", 0, "1K words (2 Kbytes) Boot Block size"), ("BB2K", 1, "2K words (4 Kbytes) Boot Block size"),
                   ("BB4K", 2, "4K words (8 Kbytes) Boot Block size"), ("BB8K", 3, "8K words (16 Kbytes) Boot Block size")], "Boot Block Size Select bits"),
]
BBSIZ3 = T("BBSIZ", 2, [("BB256", 0, "256 Word Boot Block size"), ("BB512", 1, "512 Word Boot Block size"), ("BB1K", 2, "1K Word Boot Block size")],
           "Boot Block Size Select bits")

DSWDTOSC = two("DSWDTOSC", "DSWDT Reference Clock Select bit", ("T1OSCREF", "DSWDT uses T1OSC/T1CKI as reference clock"),
               ("INTOSCREF", "DSWDT uses INTRC as reference clock"))
RTCOSC = two("RTCOSC", "RTCC Reference Clock Select bit", ("INTOSCREF", "RTCC uses INTRC as reference clock"),
             ("T1OSCREF", "RTCC uses T1OSC/T1CKI as reference clock"))
DSBOREN = onoff("DSBOREN", "Deep Sleep BOR Enable bit", "Deep Sleep BOR disabled", "Deep Sleep BOR enabled")
DSWDTEN = onoff("DSWDTEN", "Deep Sleep Watchdog Timer Enable bit", "DSWDT disabled", "DSWDT enabled")
IOL1WAY = onoff("IOL1WAY", "IOLOCK One-Way Set Enable bit", "The IOLOCK bit (PPSCON<0>) can be set and cleared as needed",
                "The IOLOCK bit (PPSCON<0>) can be set once")
MSSP7B = onoff("MSSP7B_EN", "MSSP address masking", "5 Bit address masking mode", "7 Bit address masking mode")
WPDIS = onoff("WPDIS", "Write Protect Disable bit", "WPFP<5:0>/WPEND region erase/write protected", "WPFP<5:0>/WPEND region ignored", on_first=True)
WPEND = two("WPEND", "Write/Erase Protect Region Select bit (valid when WPDIS = 0)",
            ("PAGE_0", "Flash pages 0 to WPFP<5:0> erase/write protected"), ("PAGE_WPFP", "Flash pages WPFP<5:0> to the configuration page erase/write protected"))
WPCFG = onoff("WPCFG", "Write/Erase Protect Configuration Region", "Configuration Words page not erase/write-protected",
              "Configuration Words page erase/write-protected")

def wpfp(n):
    w = {8: 3, 16: 4, 32: 5, 64: 6}[n]
    return seq("WPFP", w, [("PAGE_%d" % k, "Write Protect Program Flash Page %d" % k) for k in range(n)],
               "Write/Erase Protect Page Start/End Location bits")

def block_range(k, nblocks, top, boot):
    size = (top - boot) // nblocks if nblocks else 0
    lo = boot + k * size
    return "%06X-%06Xh" % (lo, lo + size - 1)

def protect(kind, k, nblocks, top, boot, ranged):
    # kind: CP, WRT, EBTR; k: block number or "B"/"C"/"D"/None (single)
    name = kind + ("" if k is None else str(k))
    if name == "WRT":
        name = "WRT0"
    if k is None:
        what = "Program memory"
    elif k == "B":
        what = "Boot block (000000-%06Xh)" % (boot - 1) if ranged else "Boot block"
    elif k == "C":
        what = "Configuration registers (300000-3000FFh)" if ranged else "Configuration registers"
    elif k == "D":
        what = "Data EEPROM"
    elif ranged:
        what = "Block %d (%s)" % (k, block_range(k, nblocks, top, boot))
    else:
        what = "Block %d" % k
    if kind == "CP":
        desc = "Code Protection bit" if k is None else ("Boot Block Code Protection bit" if k == "B" else
               "Data EEPROM Code Protection bit" if k == "D" else "Code Protection bit Block %s" % k)
        on, off = "%s code-protected" % what, "%s not code-protected" % what
    elif kind == "WRT":
        desc = "Write Protection bit" if k is None else ("Boot Block Write Protection bit" if k == "B" else
               "Configuration Register Write Protection bit" if k == "C" else
               "Data EEPROM Write Protection bit" if k == "D" else "Write Protection bit Block %s" % k)
        on, off = "%s write-protected" % what, "%s not write-protected" % what
    else:
        desc = "Table Read Protection bit" if k is None else ("Boot Block Table Read Protection bit" if k == "B" else
               "Table Read Protection bit Block %s" % k)
        on, off = ("%s protected from table reads executed in other blocks" % what,
                   "%s not protected from table reads executed in other blocks" % what)
    return T(name, 1, [("ON", 0, on), ("OFF", 1, off)], desc)

# ---------------------------------------------------------------- layouts
CS_ADDRS = [0x300000, 0x300001, 0x300002, 0x300003, 0x300004, 0x300005, 0x300006,
            0x300008, 0x300009, 0x30000A, 0x30000B, 0x30000C, 0x30000D]

def place(templates, rng, overlap=False):
    """Bit positions for the templates of one byte (ascending); None when they do not fit.
    With overlap, the second one-bit template shares the bit of the first."""
    ones = [i for i, t in enumerate(templates) if t.width == 1]
    if overlap and len(ones) < 2:
        return None
    total = sum(t.width for t in templates) - (1 if overlap else 0)
    if total > 8:
        return None
    spare = 8 - total
    pos, out = 0, []
    for i, t in enumerate(templates):
        if overlap and i == ones[1]:
            out.append(out[ones[0]])
            continue
        gap = rng.randint(0, spare) if rng.random() < 0.25 else 0
        spare -= gap
        pos += gap
        out.append(pos)
        pos += t.width
    return out

def pick(rng, *opts):
    return rng.choice(opts)

class Dev:
    pass

def gen_byte(d, kind, rng):
    """The templates of one byte of kind `kind` for device d (a Dev)."""
    ts = []
    top, boot, nb, ranged = d.top, d.boot, d.nblocks, d.ranged
    r = rng.random
    if kind == "1L":
        c = rng.random()
        if c < 0.45:
            return []
        if c < 0.8:
            ts = [PLLDIV8, pick(rng, CPUDIV_A, CPUDIV_B)] + ([USBDIV] if r() < 0.8 else [])
        else:
            ts = [pick(rng, CPUDIV_C)] + ([PLLDIV2] if r() < 0.3 else [])
    elif kind == "1H":
        if d.id == 330:
            return [OSC_330, OSCS]
        n = rng.choices([8, 10, 11, 12, 13, 16], weights=[30, 30, 3, 5, 3, 5])[0]
        ts = [rng.choice(FOSC_VARIANTS[n])]
        if ts[0].width == 3 and r() < 0.5:
            ts.append(OSCS)
        for t in (FCMEN, IESO):
            if r() < 0.7:
                ts.append(t)
        if ts[0].width == 4 and r() < 0.2:
            ts.append(pick(rng, PLLEN, PCLKEN))
        if r() < 0.05:
            ts.insert(1, FSCM) if FCMEN not in ts else None
    elif kind == "2L":
        if d.id == 330:
            return [PWRT, BOR2, BORV_VARIANTS[0]]
        ts = [pick(rng, PWRT, PWRTEN)]
        c = r()
        if c < 0.2:
            ts += [BOR2]
        elif c < 0.35:
            ts += [BOREN2]
        elif c < 0.85:
            ts += [pick(rng, BOREN4, BOREN4, BOREN4, BOREN4B)]
        else:
            ts += [BOREN3]
        if r() < 0.9:
            ts.append(BORV3 if r() < 0.05 else rng.choice(BORV_VARIANTS))
        if r() < 0.25:
            ts.append(VREGEN)
    elif kind == "2H":
        if d.id == 330:
            return [WDT2, WDTPS16]
        c = r()
        ts = [WDT2 if c < 0.2 else WDTEN2 if c < 0.75 else WDTEN2W if c < 0.8 else WDTEN4 if c < 0.95 else WDTEN3]
        ts.append(WDTPS16 if r() < 0.9 else pick(rng, WDTPS8, WDPS8))
        if r() < 0.1:
            ts.append(WINEN)
    elif kind == "3L":
        if not d.bus:
            return []
        c = r()
        if c < 0.4:
            ts = [pick(rng, PM4, PM4, PM3), WAIT]
        else:
            ts = [pick(rng, MODE4, MODE4, MODE3)] + [t for t in (ADDRBW, pick(rng, DATABW, BW), WAIT, EASHFT) if r() < 0.6]
        if r() < 0.15:
            ts += [PWMPIN, LPOL, HPOL]
    elif kind == "3H":
        names = list(MUX_BY_NAME)
        rng.shuffle(names)
        k = rng.choices([1, 2, 3, 4, 5, 6], weights=[20, 25, 25, 18, 9, 3])[0]
        chosen = []
        for nm in names:
            if len(chosen) == k:
                break
            if nm == "CCP2MUX" and "CCP2MX" in chosen or nm == "CCP2MX" and "CCP2MUX" in chosen:
                continue
            if nm == "PBAD" and "PBADEN" in chosen or nm == "PBADEN" and "PBAD" in chosen:
                continue
            chosen.append(nm)
        for nm in chosen:
            if nm in ("CCP2MX", "PBADEN") and r() < 0.03:
                ts.append(rng.choice([t for t in DUPS if t.name == nm]))
            else:
                ts.append(rng.choice(MUX_BY_NAME[nm]))
    elif kind == "4L":
        ts = [pick(rng, STVR, STVREN)]
        if r() < 0.8:
            ts.append(LVP)
        if r() < 0.3:
            ts.append(BBSIZ3 if r() < 0.06 else rng.choice(BBSIZ_VARIANTS))
        if r() < 0.15:
            ts.append(pick(rng, ICPRT, ICPORT))
        if d.ext:
            ts.append(XINST)
        ts.append(DEBUG)
    elif kind in ("5L", "6L", "7L"):
        what = {"5L": "CP", "6L": "WRT", "7L": "EBTR"}[kind]
        if nb == 1:
            return [protect(what, None, 1, top, boot, ranged)]
        return [protect(what, k, nb, top, boot, ranged) for k in range(nb)]
    elif kind == "5H":
        ts = [protect("CP", "B", nb, top, boot, ranged)] + ([protect("CP", "D", nb, top, boot, ranged)] if d.eeprom else [])
    elif kind == "6H":
        ts = [protect("WRT", "C", nb, top, boot, ranged), protect("WRT", "B", nb, top, boot, ranged)]
        if d.eeprom:
            ts.append(protect("WRT", "D", nb, top, boot, ranged))
    elif kind == "7H":
        ts = [protect("EBTR", "B", nb, top, boot, ranged)]
    # flash-resident configuration words
    elif kind == "f1L":
        ts = [WDTEN2] + ([PLLDIV8 if r() < 0.5 else PLLDIV2] if r() < 0.6 else []) + [STVREN] + ([XINST] if d.ext else [])
        if r() < 0.3:
            ts.append(DEBUG)
    elif kind == "f1H":
        ts = [protect("CP", 0, 1, top, boot, ranged)]
        if r() < 0.4:
            ts.append(CPUDIV_C)
    elif kind == "f2L":
        n = rng.choices([8, 10, 11, 16], weights=[30, 10, 5, 3])[0]
        f = rng.choice(FOSC_VARIANTS[n])
        ts = [f] + [t for t in (pick(rng, FOSC2, PLLEN), FCMEN, IESO) if r() < 0.6]
    elif kind == "f2H":
        ts = [WDTPS16 if r() < 0.8 else WDTPS8]
    elif kind == "f3L":
        ts = [t for t in (DSWDTOSC, RTCOSC, DSBOREN, DSWDTEN) if r() < 0.8] or [RTCOSC]
    elif kind == "f3H":
        ts = ([DSWDTPS16] if r() < 0.5 else []) + [t for t in (IOL1WAY, MSSP7B, pick(rng, ETHLED_T, T1DIG_T)) if r() < 0.6]
        if not ts:
            ts = [IOL1WAY]
    elif kind == "f4L":
        pages = d.top // 1024
        if pages >= 64:
            pages = rng.choices([64, 32, 16], weights=[4, 3, 3])[0]
        ts = [wpfp(pages)] if pages in (8, 16, 32, 64) else []
    elif kind == "f4H":
        ts = [t for t in (WPDIS, WPEND, WPCFG) if r() < 0.8] or [WPDIS]
    return ts

ETHLED_T = MUX_BY_NAME["ETHLED"][0]
T1DIG_T = MUX_BY_NAME["T1DIG"][0]
OSC_330 = FOSC_VARIANTS[8][0]

# ---------------------------------------------------------------- devices
BYTES_HIST = {4: 2, 5: 12, 6: 55, 8: 28, 10: 8, 11: 64, 12: 40}
SETTINGS_HIST = {0: 32, 1: 376, 2: 469, 3: 534, 4: 333, 5: 102, 6: 22, 8: 18}
VALUES_HIST = {2: 4230, 3: 25, 4: 332, 8: 122, 10: 76, 11: 8, 12: 14, 13: 8, 16: 203, 32: 8, 64: 8}
INCOMPLETE, DUPSETS, OVERLAPDEVS, OFFDEFAULT = 162, 6, 2, 26

def roundup(n, m):
    return (n + m - 1) // m * m

eligible = [i for i in TABLE_IDS if i not in (234, 236, 330) and dev[i]["prog"] > 0
            and dev[i]["prog"] % 8192 in (0, 8184)]
must = [i for i in eligible if dev[i]["prog"] % 8192 == 8184]
others = [i for i in eligible if i not in must]
rnd.shuffle(others)
FLASH = set(must + others[:77 - len(must)])
assert len(FLASH) == 77

counts = []
for n, c in BYTES_HIST.items():
    counts += [n] * c
counts.remove(4); counts.remove(4)
nbytes = {234: 4, 236: 4}
flash_counts = [c for c in counts if c in (5, 6, 8)]
rnd.shuffle(flash_counts)
for i in sorted(FLASH):
    c = flash_counts.pop()
    counts.remove(c)
    nbytes[i] = c
rnd.shuffle(counts)
nbytes[330] = 11
counts.remove(11)
for i in TABLE_IDS:
    if i not in nbytes:
        nbytes[i] = counts.pop()
assert not counts

FLASH_SETS = {8: [[0, 1, 2, 3, 4, 5, 6, 7]],
              6: [[0, 1, 2, 3, 5, 7], [0, 1, 2, 3, 4, 5], [0, 1, 2, 3, 6, 7]],
              5: [[0, 1, 2, 3, 5], [0, 1, 2, 3, 7], [0, 1, 2, 3, 4]]}
FLASH_KINDS = ["f1L", "f1H", "f2L", "f2H", "f3L", "f3H", "f4L", "f4H"]
CS_KINDS = dict(zip(CS_ADDRS, ["1L", "1H", "2L", "2H", "3L", "3H", "4L", "5L", "5H", "6L", "6H", "7L", "7H"]))

def cs_addresses(n, rng):
    if n == 4:
        return [0x300001, 0x300002, 0x300003, 0x300004]
    mandatory = [0x300001, 0x300002, 0x300003, 0x300006]
    optional = [a for a in CS_ADDRS if a not in mandatory]
    weights = {0x300000: 3, 0x300004: 1, 0x300005: 6, 0x300008: 8, 0x300009: 6, 0x30000A: 6, 0x30000B: 5,
               0x30000C: 4, 0x30000D: 3}
    chosen = set(mandatory)
    while len(chosen) < n:
        a = rng.choices(optional, weights=[weights[x] for x in optional])[0]
        chosen.add(a)
    return sorted(chosen)

def gen_device(i, rng):
    d = Dev()
    d.id = i
    d.ext = dev[i]["ext"]
    prog = dev[i]["prog"]
    d.flash = i in FLASH
    d.top = roundup(prog, 0x2000) if d.flash else prog
    d.boot = rng.choice([0x200, 0x800, 0x800, 0x1000])
    size = max(prog, 0x4000)
    if d.top and d.top >= 2 * 1024 * 1024:
        nbw = {8: 5, 6: 3, 4: 3, 5: 2}
    elif size >= 0x20000:
        nbw = {8: 2, 6: 3, 5: 2, 4: 6, 3: 1}
    elif size >= 0x10000:
        nbw = {4: 8, 5: 2, 6: 1, 3: 2, 2: 1}
    elif size >= 0x8000:
        nbw = {2: 4, 3: 2, 4: 6, 1: 1}
    else:
        nbw = {1: 4, 2: 6, 3: 1, 4: 2}
    d.nblocks = rng.choices(list(nbw), weights=list(nbw.values()))[0]
    if i == 330:
        d.nblocks = 4
        d.boot = 0x800
    d.ranged = d.top > 0 and rng.random() < 0.5
    d.eeprom = rng.random() < 0.6
    d.bus = prog == 0 or (prog >= 0x10000 and rng.random() < 0.3)
    n = nbytes[i]
    if d.flash:
        offs = rng.choice(FLASH_SETS[n])
        d.addrs = [d.top - 8 + o for o in offs]
        d.kinds = [FLASH_KINDS[o] for o in offs]
    else:
        if i == 330:
            d.addrs = [0x300001, 0x300002, 0x300003, 0x300005, 0x300006] + list(range(0x300008, 0x30000E))
        else:
            d.addrs = cs_addresses(n, rng)
        d.kinds = [CS_KINDS[a] for a in d.addrs]
    d.bytes = [gen_placed(d, k, rng) for k in d.kinds]
    return d

def gen_placed(d, kind, rng):
    for _ in range(200):
        ts = gen_byte(d, kind, rng)
        ov = d.id != 330 and rng.random() < 0.01
        pos = place(ts, rng, ov)
        if pos is None and ov:
            pos = place(ts, rng, False)
            ov = False
        if pos is not None:
            return (ts, pos, ov)
    raise RuntimeError("cannot place " + kind)

def stats(d):
    sh = collections.Counter()
    vh = collections.Counter()
    inc = dup = 0
    sn = collections.Counter()
    vn = collections.Counter()
    ov = 0
    for ts, pos, o in d.bytes:
        sh[len(ts)] += 1
        ov |= o
        for t in ts:
            vh[len(t.values)] += 1
            inc += not t.complete
            dup += t.dup
            sn[t.name] += 1
            for v in t.values:
                vn[v[0]] += 1
    return sh, vh, inc, dup, ov, sn, vn

class Totals:
    def __init__(self):
        self.sh = collections.Counter(); self.vh = collections.Counter()
        self.inc = self.dup = self.ov = 0
        self.sn = collections.Counter(); self.vn = collections.Counter()
    def add(self, st, sign):
        sh, vh, inc, dup, ov, sn, vn = st
        for k, v in sh.items(): self.sh[k] += sign * v
        for k, v in vh.items(): self.vh[k] += sign * v
        for k, v in sn.items(): self.sn[k] += sign * v
        for k, v in vn.items(): self.vn[k] += sign * v
        self.inc += sign * inc; self.dup += sign * dup; self.ov += sign * ov
    def cost(self):
        c = sum(abs(self.sh.get(k, 0) - SETTINGS_HIST.get(k, 0)) for k in set(self.sh) | set(SETTINGS_HIST))
        c += sum(abs(self.vh.get(k, 0) - VALUES_HIST.get(k, 0)) for k in set(self.vh) | set(VALUES_HIST))
        c += abs(self.inc - INCOMPLETE) + 3 * abs(self.dup - DUPSETS) + 3 * abs(self.ov - OVERLAPDEVS)
        c += 5 * sum(1 for n in SETTING_NAMES if self.sn[n] <= 0)
        c += 5 * sum(1 for n in VALUE_NAMES if self.vn[n] <= 0)
        return c

def choose_nblocks(d, rng):
    nd = Dev()
    nd.__dict__ = dict(d.__dict__)
    nd.nblocks = rng.choice([1, 2, 3, 4, 5, 6, 8])
    if d.id == 330:
        return None
    nd.bytes = [gen_placed(nd, k, rng) if k in ("5L", "6L", "7L") else b for k, b in zip(d.kinds, d.bytes)]
    return nd

def anneal(devices, st, tot, iters, t0, rng):
    cost = tot.cost()
    best, best_state = cost, (dict(devices), dict(st))
    for it in range(iters):
        if cost == 0:
            break
        temp = max(0.02, t0 * (1 - it / iters))
        i = rng.choice(TABLE_IDS)
        old_d, old_st = devices[i], st[i]
        m = rng.random()
        if m < 0.05:
            nd = gen_device(i, rng)
        elif m < 0.15:
            nd = choose_nblocks(old_d, rng)
            if nd is None:
                continue
        else:
            nd = Dev()
            nd.__dict__ = dict(old_d.__dict__)
            nd.bytes = list(old_d.bytes)
            k = rng.randrange(len(nd.bytes))
            nd.bytes[k] = gen_placed(nd, nd.kinds[k], rng)
        ns = stats(nd)
        tot.add(old_st, -1); tot.add(ns, 1)
        nc = tot.cost()
        if nc <= cost or rng.random() < math.exp((cost - nc) / temp):
            devices[i], st[i], cost = nd, ns, nc
            if cost < best:
                best, best_state = cost, (dict(devices), dict(st))
        else:
            tot.add(ns, -1); tot.add(old_st, 1)
        if it % 50000 == 0:
            print(it, cost, best, round(temp, 3), file=sys.stderr)
    return best, best_state

import pickle
REUSE = "--reuse" in sys.argv
if REUSE:
    devices, FLASH, state = pickle.load(open("/tmp/config_search.pickle", "rb"))
    rnd.setstate(state)
    st = {i: stats(devices[i]) for i in TABLE_IDS}
else:
    devices = {i: gen_device(i, rnd) for i in TABLE_IDS}
    st = {i: stats(devices[i]) for i in TABLE_IDS}
for rounds in ([] if REUSE else range(20)):
    tot = Totals()
    for i in TABLE_IDS:
        tot.add(st[i], 1)
    cost, (devices, st) = anneal(devices, st, tot, 300000, 1.5 if rounds == 0 else 0.5, rnd)
    print("round", rounds, cost, file=sys.stderr)
    if cost == 0:
        break
it = 0
tot = Totals()
for i in TABLE_IDS:
    tot.add(st[i], 1)
cost = tot.cost()
print("search:", cost, file=sys.stderr)
print(dict(tot.sh), dict(tot.vh), tot.inc, tot.dup, tot.ov, file=sys.stderr)
print("missing", [n for n in SETTING_NAMES if tot.sn[n] <= 0], [n for n in VALUE_NAMES if tot.vn[n] <= 0], file=sys.stderr)
if cost:
    sys.exit("no exact solution")
if not REUSE:
    pickle.dump((devices, FLASH, rnd.getstate()), open("/tmp/config_search.pickle", "wb"))


# ---------------------------------------------------------------- finishing
PROT_KINDS = {"5L": "CP", "6L": "WRT", "7L": "EBTR", "5H": "CP", "6H": "WRT", "7H": "EBTR", "f1H": "CP"}

def rebuild_protect(d):
    """Regenerates the protection settings of d after a change of d.ranged."""
    out = []
    for kind, (ts, pos, ov) in zip(d.kinds, d.bytes):
        nts = []
        for t in ts:
            what = PROT_KINDS.get(kind)
            if what and t.name.startswith(what) and t.name not in ("CPUDIV",):
                tail = t.name[len(what):]
                if kind == "f1H":
                    nt = protect("CP", 0, 1, d.top, d.boot, d.ranged)
                elif tail == "":
                    nt = protect(what, None, 1, d.top, d.boot, d.ranged)
                elif tail in ("B", "C", "D"):
                    nt = protect(what, tail, d.nblocks, d.top, d.boot, d.ranged)
                elif d.nblocks == 1:
                    nt = protect(what, None, 1, d.top, d.boot, d.ranged)
                else:
                    nt = protect(what, int(tail), d.nblocks, d.top, d.boot, d.ranged)
                assert nt.name == t.name, (nt.name, t.name)
                nts.append(nt)
            else:
                nts.append(t)
        out.append((nts, pos, ov))
    d.bytes = out

def all_texts():
    texts = set()
    for d in devices.values():
        for ts, _, _ in d.bytes:
            for t in ts:
                texts.add(t.name); texts.add(t.desc)
                for v in t.values:
                    texts.add(v[0]); texts.add(v[2])
    return texts

TEXT_TARGET = 1194
# The one description of the longest length the tables allow.
LONGEST = ("RA0/RA1 are multiplexed with LEDA/LEDB when the Ethernet module is enabled and function as I/O when "
           "Ethernet is disabled; LEDA signals link, LEDB activity")
assert len(LONGEST) == 154
for d in devices.values():
    for ts, _, _ in d.bytes:
        for k, t in enumerate(ts):
            if t.name == "ETHLED":
                ts[k] = T(t.name, t.width, [t.values[0], (t.values[1][0], t.values[1][1], LONGEST)], t.desc)
ids = list(TABLE_IDS)
rnd.shuffle(ids)
D = len(all_texts())
print("texts before tuning", D, file=sys.stderr)
# Coarse: switch devices between plain and address-range wording of their
# protection settings while that keeps us at or below the target.
for i in ids:
    d = devices[i]
    if i == 330 or d.top == 0:
        continue
    d.ranged = not d.ranged
    rebuild_protect(d)
    nD = len(all_texts())
    if abs(TEXT_TARGET - nD) < abs(TEXT_TARGET - D):
        D = nD
    else:
        d.ranged = not d.ranged
        rebuild_protect(d)
for i in ids:
    d = devices[i]
    if D <= TEXT_TARGET:
        break
    if i == 330 or not d.ranged:
        continue
    d.ranged = False
    rebuild_protect(d)
    D = len(all_texts())
print("texts after coarse tuning", D, file=sys.stderr)

# Fine: newer-family wording of a few setting descriptions, one text each.
ALT = [("WDTPS", "Watchdog Timer Postscaler Select bits"), ("FCMEN", "Fail-Safe Clock Monitor Enable"),
       ("IESO", "Two-Speed Start-up (Internal/External Oscillator Switchover) Control bit"), ("LVP", "Low-Voltage Programming Enable bit"),
       ("STVREN", "Stack Overflow/Underflow Reset Enable bit"), ("DEBUG", "In-Circuit Debugger Enable bit"),
       ("MCLRE", "Master Clear Reset Pin Enable"), ("PWRTEN", "Power-up Timer Enable"), ("XINST", "Extended Instruction Set"),
       ("BORV", "Brown-out Reset Voltage Selection bits"), ("BOREN", "Brown-out Reset Enable Selection bits"),
       ("WDTEN", "Watchdog Timer Enable Selection"), ("PBADEN", "PORTB A/D Configuration bit"),
       ("LPT1OSC", "Low-Power Timer1 Oscillator Enable"), ("HFOFST", "HFINTOSC Fast Start-up Enable bit"),
       ("CCP2MX", "CCP2 Multiplex bit"), ("IOL1WAY", "IOLOCK One-Way Set Enable"), ("DSWDTEN", "Deep Sleep Watchdog Timer Enable"),
       ("DSBOREN", "Deep Sleep BOR Enable"), ("RTCOSC", "RTCC Reference Clock Select"), ("WPCFG", "Write/Erase Protect Configuration Region Select bit"),
       ("WPDIS", "Write Protect Disable"), ("PLLDIV", "PLL Prescaler Selection"), ("CPUDIV", "CPU System Clock Postscaler Select bits"),
       ("VREGEN", "USB Voltage Regulator Enable bit"), ("PWRT", "Power-up Timer Enable"), ("WDT", "Watchdog Timer Enable"),
       ("STVR", "Stack Overflow/Underflow Reset Enable bit"), ("OSCS", "Oscillator Switch Enable"), ("BOR", "Brown-out Reset Enable")]
alt_devices = [i for i in ids if i != 330]
for name, text in ALT:
    if D >= TEXT_TARGET:
        break
    users = [i for i in alt_devices if i in FLASH or i % 3 == 0]
    changed = []
    for i in users:
        d = devices[i]
        nb = []
        for ts, pos, ov in d.bytes:
            nts = []
            for t in ts:
                if t.name == name:
                    nt = T(t.name, t.width, t.values, text)
                    changed.append(i)
                    nts.append(nt)
                else:
                    nts.append(t)
            nb.append((nts, pos, ov))
        d.bytes = nb
    nD = len(all_texts())
    assert nD == D + 1, (name, nD, D)
    D = nD
print("texts after fine tuning", D, file=sys.stderr)
assert D == TEXT_TARGET

# Block protection bits sit side by side from bit 0.
for d in devices.values():
    for k, kind in enumerate(d.kinds):
        ts, pos, ov = d.bytes[k]
        if kind in ("5L", "6L", "7L") and not ov:
            d.bytes[k] = (ts, list(range(len(ts))), ov)

# Default values: usually every setting at its highest listed pattern (the
# erased state); a few at another listed pattern; and OFFDEFAULT incomplete
# settings at a pattern that no value lists.
defaults = {}
for i in TABLE_IDS:
    d = devices[i]
    for k, (ts, pos, ov) in enumerate(d.bytes):
        v = 0
        for t, p in zip(ts, pos):
            pats = [x[1] for x in t.values]
            pat = pats[-1] if (i == 330 or rnd.random() < 0.85) else rnd.choice(pats)
            v |= pat << p
        defaults[(i, k)] = v
cands = [(i, k, j) for i in TABLE_IDS if i != 330 for k, (ts, pos, ov) in enumerate(devices[i].bytes) if not ov
         for j, t in enumerate(ts) if not t.complete]
rnd.shuffle(cands)
for i, k, j in cands[:OFFDEFAULT]:
    ts, pos, _ = devices[i].bytes[k]
    t, p = ts[j], pos[j]
    unlisted = sorted(set(range(1 << t.width)) - {x[1] for x in t.values})
    mask = ((1 << t.width) - 1) << p
    defaults[(i, k)] = (defaults[(i, k)] & ~mask) | (rnd.choice(unlisted) << p)

# ---------------------------------------------------------------- output
keys = {}
per_name = collections.Counter()
defs = []
def key_of(t, p):
    content = (t.name, ((1 << t.width) - 1) << p, t.desc, tuple((v[0], v[1] << p, v[2]) for v in t.values))
    if content not in keys:
        per_name[t.name] += 1
        keys[content] = "%s.%d" % (t.name, per_name[t.name])
        defs.append(content)
    return keys[content]

dev_lines = []
for i in TABLE_IDS:
    d = devices[i]
    dev_lines.append("device %d %s" % (i, dev[i]["name"]))
    for k, (ts, pos, ov) in enumerate(d.bytes):
        ks = [key_of(t, p) for t, p in zip(ts, pos)]
        dev_lines.append("    byte 0x%06X 0x%02X%s" % (d.addrs[k], defaults[(i, k)], "".join(" " + x for x in ks)))
    dev_lines.append("end")

def q(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'

with open("src/devices/data/config.txt", "w") as f:
    f.write("""# Configuration-bit tables of the devices that have them.
#
#   setting <key> <name> <mask> "<description>"
#       <value> <pattern> "<description>"
#       ...
#   end
#
# defines a named bit field (the name written in #pragma config) with the bits
# it occupies and its values in pattern order. <key> is how the devices below
# refer to it and is not part of the tables.
#
#   device <id> <name>
#       byte <address> <default> [<key> ...]
#       ...
#   end
#
# lists the configuration bytes of one device in address order, each with its
# default value and its settings in table order. Numbers are C literals;
# texts are in double quotes, with \\" and \\\\ for a quote and a backslash.

""")
    for content in sorted(defs, key=lambda c: (c[0], int(keys[c].split(".")[1]))):
        name, mask, desc, values = content
        f.write("setting %s %s 0x%02X %s\n" % (keys[content], name, mask, q(desc)))
        for vn, vp, vd in values:
            f.write("    %-11s 0x%02X %s\n" % (vn, vp, q(vd)))
        f.write("end\n")
    f.write("\n")
    f.write("\n".join(dev_lines) + "\n")
print("settings defined", len(defs), file=sys.stderr)
